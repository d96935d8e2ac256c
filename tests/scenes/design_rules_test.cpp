// The design rules every scene of the project is held to, so that the places children play in
// stay child-proof whoever writes the next one. Each scene of project.json that has a file is
// loaded at the reference screen sizes, phone to tablet, and checked:
// - everything dragged or tapped is big enough for a small finger on the reference phone;
// - nothing dragged or tapped starts under a screen button, at any pan of the view;
// - nothing dragged starts or comes to rest under the arrows a finger holds to steer a crane;
// - the floor strips keep the feet of the tallest character and of every item on screen;
// - every tap is answered by something seen, not only heard;
// - every clip is within the mix's level limits (loops well below effects);
// - in every language, every text has its words in that language's table, every glyph is in
//   the font, and every text fits its box (after shrinking to fit), the texts code writes
//   too (the grown-ups' check, the cheers) and those of the game's own adverts.
// A broken rule is reported as "<scene>: <object path>: <what is wrong>".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/main_script.h"
#include "core/names.h"
#include "core/tap_activity.h"
#include "core/touch_targets.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "items/resting_place.h"
#include "minigames/hangman/hangman_script.h"
#include "minigames/memory/memory_matching_script.h"
#include "platform/ads/local_ad_views.h"
#include "platform/anim/animator.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mix_limiter.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/template.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/texts.h"
#include "shell/command_line.h"
#include "shell/parental_gate.h"
#include "stage/camera_controller.h"
#include "stage/character_bar_controller.h"
#include "stage/crane/hook_controller_script.h"
#include "tests/common/test_paths.h"

namespace {

const std::string kRoot = tt::testing::testDataDir() + "/..";

struct ScreenSize {
  int width, height;
};
// 19.5:9 phone, 16:9, 4:3 (small and large tablet), 16:10.
const ScreenSize kScreens[] = {{2340, 1080}, {1920, 1080}, {1024, 768}, {2048, 1536}, {1280, 800}};

// Level limits of the mix, full scale = 1.
constexpr double kMaxPeak = 0.71;       // every clip: -3 dBFS of headroom
constexpr double kMaxEffectRms = 0.30;  // about -10.5 dBFS
constexpr double kMaxLoopRms = 0.063;   // about -24 dBFS: loops sit well below effects
constexpr double kMaxLoopPeak = 0.36;   // about -9 dBFS

// Something on screen changed visibly when a picture came or went or changed, moved by this
// much (world units; 11 pixels on a 1080-pixel screen), or particles appeared.
constexpr float kVisibleMove = 0.1f;

std::string rect(const tt::Rect& r) {
  std::ostringstream s;
  s.precision(3);
  s << "(" << r.min.x << ", " << r.min.y << ")..(" << r.max.x << ", " << r.max.y << ")";
  return s.str();
}

bool overlaps(const tt::Rect& a, const tt::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool isDraggable(const tt::GameObject& g) {
  return g.getComponent<Interactable>() != nullptr;
}
bool isTappable(const tt::GameObject& g) {
  return firstActivityOf(g) != nullptr;
}
// Under the camera: the character bar and whatever rides with the view.
bool ridesWithView(const tt::GameObject& g) {
  for (const tt::Transform* t = &g.transform(); t; t = t->parent())
    if (t->gameObject().getComponent<tt::Camera>()) return true;
  return false;
}

// One scene of the project loaded as the game loads it, headless, at one screen size.
class LoadedScene {
 public:
  LoadedScene(const std::string& name, ScreenSize size, const std::string& language = "en")
      : engine_(config(size)), name_(name) {
    tt::RunState::reset();
    tt::setCurrentLanguage(language);
    tt::Log::setEcho(false);
    std::string error;
    EXPECT_TRUE(tt::ProjectSettings::load(kRoot + "/project.json", settings_, error)) << error;
    tt::Assets::setRoot(kRoot + "/assets");
    tt::Random::seed(tt::Random::kDefaultSeed);
    tt::InputSystem::addTo(engine_);
    tt::PhysicsWorld::of(engine_);
    tt::AudioSystem::ensure(engine_);
    settings_.apply();
    tt::SceneLoader::install(engine_, tt::SceneFiles(kRoot), &settings_);
    loaded_ = engine_.loadSceneNow(name, &error);
    EXPECT_TRUE(loaded_) << name << ": " << error;
    frames(2);
  }
  ~LoadedScene() {
    tt::RunState::reset();
    tt::Log::setEcho(true);
  }

  bool loaded() const { return loaded_; }
  tt::Engine& engine() { return engine_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(engine_.config().frameTime);
  }
  std::string where(const tt::GameObject& g) const { return name_ + ": " + g.path(); }

  // Every object of the scene, inactive ones too.
  std::vector<tt::GameObject*> objects() {
    std::vector<tt::GameObject*> out;
    std::function<void(tt::GameObject&)> walk = [&](tt::GameObject& g) {
      out.push_back(&g);
      for (int i = 0; i < g.transform().childCount(); ++i)
        walk(g.transform().child(i)->gameObject());
    };
    engine_.forEachRoot(walk);
    return out;
  }

 private:
  static tt::EngineConfig config(ScreenSize size) {
    tt::EngineConfig c;
    c.headless = true;
    c.width = size.width;
    c.height = size.height;
    return c;
  }
  tt::Engine engine_;
  tt::ProjectSettings settings_;
  std::string name_;
  bool loaded_ = false;
};

std::vector<std::string> projectScenes() {
  tt::ProjectSettings settings;
  std::string error;
  EXPECT_TRUE(tt::ProjectSettings::load(kRoot + "/project.json", settings, error)) << error;
  tt::SceneFiles files(kRoot);
  std::vector<std::string> out;
  for (const auto* list : {&settings.scenes, &settings.namedScenes})
    for (const std::string& name : *list)
      if (files.exists(name)) out.push_back(name);
  return out;
}

// The smaller side of a collider in world units, whether or not its object is active.
float smallerSide(const tt::Collider2D& c) {
  const tt::Vec3 scale = c.transform().lossyScale();
  if (auto* box = dynamic_cast<const tt::BoxCollider2D*>(&c))
    return std::min(std::abs(box->size.x * scale.x), std::abs(box->size.y * scale.y));
  if (auto* circle = dynamic_cast<const tt::CircleCollider2D*>(&c))
    return 2 * circle->radius * std::max(std::abs(scale.x), std::abs(scale.y));
  const tt::Rect b = c.bounds();
  return std::min(b.size().x, b.size().y);
}

// The world rectangles every screen button sweeps over while the view pans end to end.
std::vector<std::pair<std::string, tt::Rect>> buttonSweeps(LoadedScene& scene) {
  std::vector<std::pair<std::string, tt::Rect>> out;
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return out;
  const float x = camera->transform().position().x;
  float from = x, to = x;
  if (CameraController* pan = CameraController::instance.get()) {
    from = std::min(pan->minimum_CameraX, pan->maximum_CameraX);
    to = pan->maximum_CameraX;
  }
  for (tt::Button* button : scene.engine().findObjectsOfType<tt::Button>()) {
    auto* rt = button->gameObject().getComponent<tt::RectTransform>();
    if (!rt) continue;
    const tt::Rect s = rt->screenRect();
    // A folded menu option (scaled to nothing) covers nothing.
    if (s.size().x <= 0 || s.size().y <= 0) continue;
    const tt::Vec3 a = camera->screenToWorldPoint({s.min.x, s.min.y, 0});
    const tt::Vec3 b = camera->screenToWorldPoint({s.max.x, s.max.y, 0});
    tt::Rect world{{std::min(a.x, b.x), std::min(a.y, b.y)},
                   {std::max(a.x, b.x), std::max(a.y, b.y)}};
    world.min.x += from - x;
    world.max.x += to - x;
    out.push_back({button->gameObject().path(), world});
  }
  return out;
}

// What a child sees, picture by picture and particle system by particle system.
struct Look {
  bool shown;
  const void* picture;
  tt::Rect bounds;
};
struct Sight {
  std::map<const void*, Look> pictures;
  std::map<const void*, int> particles;
};
Sight look(LoadedScene& scene) {
  Sight s;
  for (auto* r : scene.engine().findObjectsOfType<tt::SpriteRenderer>(true))
    s.pictures[r] = {r->enabled() && r->gameObject().activeInHierarchy() && r->sprite,
                     r->sprite.get(), r->bounds()};
  for (auto* p : scene.engine().findObjectsOfType<tt::ParticleSystem>(true))
    s.particles[p] = p->particleCount();
  return s;
}
// The pictures and particle systems that look different after than before, beyond `ignored`.
std::set<const void*> visibleChanges(const Sight& before, const Sight& after,
                                     const std::set<const void*>& ignored = {}) {
  std::set<const void*> out;
  for (const auto& [system, count] : after.particles) {
    auto was = before.particles.find(system);
    if (count > (was == before.particles.end() ? 0 : was->second) && !ignored.count(system))
      out.insert(system);
  }
  for (const auto& [renderer, now] : after.pictures) {
    if (ignored.count(renderer)) continue;
    auto was = before.pictures.find(renderer);
    if (was == before.pictures.end()) {
      if (now.shown) out.insert(renderer);
      continue;
    }
    const Look& then = was->second;
    if (now.shown != then.shown || (now.shown && now.picture != then.picture)) {
      out.insert(renderer);
      continue;
    }
    if (!now.shown) continue;
    const float moved = std::max({std::abs(now.bounds.min.x - then.bounds.min.x),
                                  std::abs(now.bounds.min.y - then.bounds.min.y),
                                  std::abs(now.bounds.max.x - then.bounds.max.x),
                                  std::abs(now.bounds.max.y - then.bounds.max.y)});
    if (moved >= kVisibleMove) out.insert(renderer);
  }
  return out;
}

// Samples of a 16-bit PCM WAV file, full scale = 1; empty when it is not one.
std::vector<double> wavSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
  };
  std::vector<double> out;
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return out;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const uint32_t size = u32(at + 4);
    if (id == "data") {
      for (size_t i = at + 8; i + 1 < std::min(b.size(), at + 8 + size); i += 2)
        out.push_back(static_cast<int16_t>(b[i] | b[i + 1] << 8) / 32768.0);
      return out;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

// The clips a scene file names, and whether each one is played as a loop somewhere.
void collectClips(const tt::Json& j, std::map<std::string, bool>& clips, bool loopContext = false) {
  if (j.is_object()) {
    const bool loopingSource = j.value("type", "") == "AudioSource" && j.value("loop", false);
    for (const auto& [key, value] : j.items())
      collectClips(value, clips, key == "loopingSound" || (loopingSource && key == "clip"));
  } else if (j.is_array()) {
    for (const auto& v : j) collectClips(v, clips, loopContext);
  } else if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s.size() > 4 && s.compare(s.size() - 4, 4, ".wav") == 0) clips[s] = clips[s] || loopContext;
  }
}

class DesignRules : public ::testing::Test {
 protected:
  std::vector<std::string> scenes = projectScenes();
};

TEST_F(DesignRules, ThereAreScenesToCheck) {
  EXPECT_FALSE(scenes.empty());
}

TEST_F(DesignRules, EverythingDraggedOrTappedIsAFingerWideOnThePhone) {
  // The collider grown by the pick radius on both sides: what answers a finger.
  const float mm = touch::phoneWorldUnitsPerMillimetre();
  const float minSide = (touch::kMinTargetMillimetres - 2 * touch::kPickRadiusMillimetres) * mm;
  for (const std::string& name : scenes) {
    LoadedScene scene(name, kScreens[0]);
    if (!scene.loaded()) continue;
    // The children as they are touched: in the open character bar (closed, it is put away).
    if (CharacterBarController* bar = CharacterBarController::instance.get()) {
      bar->OpenPanel();
      scene.frames(90);
    }
    for (tt::GameObject* g : scene.objects()) {
      if (!isDraggable(*g) && !isTappable(*g)) continue;
      for (tt::Collider2D* c : g->getComponents<tt::Collider2D>()) {
        const float side = smallerSide(*c);
        EXPECT_GE(side + 0.001f, minSide)
            << scene.where(*g) << ": touch target "
            << (side / mm + 2 * touch::kPickRadiusMillimetres) << " mm on the phone, at least "
            << touch::kMinTargetMillimetres << " mm wanted (make its collider at least " << minSide
            << " units on each side)";
      }
    }
  }
}

// Two children play a place together: every finger is its own hand there (the drag
// controller and the touch dispatcher of a place, with multi-touch on). A minigame is made
// for one finger and follows the first only.
TEST_F(DesignRules, APlacePlaysWithEveryFingerAndAMinigameWithTheFirst) {
  for (const std::string& name : scenes) {
    LoadedScene scene(name, kScreens[1]);
    if (!scene.loaded()) continue;
    const bool place = !scene.engine().findObjectsOfType<CameraController>().empty();
    const auto dispatchers = scene.engine().findObjectsOfType<MainScript>();
    if (dispatchers.empty()) {
      EXPECT_FALSE(place) << name << ": a place without the touch dispatcher";
      continue;
    }
    const bool everyFinger =
        tt::Input::multiTouchEnabled && dispatchers.front()->maxFingers == MainScript::kMaxFingers;
    EXPECT_EQ(everyFinger, place)
        << name
        << (place ? ": a place must let every finger play (\"disableMutliTouch\": false)"
                  : ": a minigame follows the first finger only (MainScript's \"maxFingers\": 1)");
  }
}

// The world bounds of what a child sees of an item: its pictures shown with it (the item's
// own and those of its active parts, wherever the item is put away), or none.
std::optional<tt::Rect> shownArt(const tt::GameObject& item) {
  std::optional<tt::Rect> out;
  for (auto* s : item.getComponentsInChildren<tt::SpriteRenderer>(true)) {
    if (!s->enabled() || !s->sprite) continue;
    bool shown = true;
    for (const tt::Transform* t = &s->transform(); t && shown; t = t->parent()) {
      shown = t->gameObject().activeSelf();
      if (&t->gameObject() == &item) break;
    }
    if (!shown) continue;
    const tt::Rect b = s->bounds();
    out = out ? tt::Rect{{std::min(out->min.x, b.min.x), std::min(out->min.y, b.min.y)},
                         {std::max(out->max.x, b.max.x), std::max(out->max.y, b.max.y)}}
              : b;
  }
  return out;
}

// The least a place's things to drag look on the phone, millimetres on their short side, on
// the way to a whole finger (10 mm): what each place's shelves have room for so far (the
// scene scripts' min_picture). A place not listed holds them to the picture and pick radius.
const std::map<std::string, float> kLeastShownMillimetres = {
    {"1_Bed Chamber", 5.4f}, {"1_kitchen & lounge", 6.1f}, {"2_terminal", 6.1f}, {"3_island", 7.4f},
    {"4_beach", 6.2f},       {"5-Sea port", 6.1f},
};

// A finger-wide collider does not help a child who cannot see the thing: what she drags
// must look a finger wide too, where it waits for her (on a shelf, in the character bar).
TEST_F(DesignRules, EverythingDraggedLooksAFingerWideOnThePhone) {
  const float mm = touch::phoneWorldUnitsPerMillimetre();
  for (const std::string& name : scenes) {
    const auto least = kLeastShownMillimetres.find(name);
    LoadedScene scene(name, kScreens[0]);
    if (!scene.loaded()) continue;
    // The children as they wait in the open character bar.
    if (CharacterBarController* bar = CharacterBarController::instance.get()) {
      bar->OpenPanel();
      scene.frames(90);
    }
    for (tt::GameObject* g : scene.objects()) {
      if (!isDraggable(*g)) continue;
      const std::optional<tt::Rect> art = shownArt(*g);
      if (!art) continue;
      // What a finger hits of the picture: the picture grown by the pick radius.
      const float side = std::min(art->size().x, art->size().y) / mm;
      EXPECT_GE(side + 2 * touch::kPickRadiusMillimetres + 0.01f, touch::kMinTargetMillimetres)
          << scene.where(*g) << ": looks " << art->size().x / mm << " x " << art->size().y / mm
          << " mm on the phone (draw it at least "
          << touch::kMinTargetMillimetres - 2 * touch::kPickRadiusMillimetres
          << " mm on each side)";
      if (least != kLeastShownMillimetres.end()) {
        EXPECT_GE(side, least->second)
            << scene.where(*g) << ": looks " << side
            << " mm on its short side, the place's least is " << least->second << " mm";
      }
      // A child waiting in the character bar is the first thing a child drags: she looks a
      // whole finger wide herself.
      if (ridesWithView(*g)) {
        EXPECT_GE(side + 0.01f, touch::kMinTargetMillimetres)
            << scene.where(*g) << ": looks " << side << " mm wide in the character bar";
      }
    }
  }
}

TEST_F(DesignRules, NothingDraggedOrTappedStartsUnderAScreenButtonAtAnyPan) {
  for (const std::string& name : scenes) {
    for (ScreenSize size : kScreens) {
      LoadedScene scene(name, size);
      if (!scene.loaded()) continue;
      const auto sweeps = buttonSweeps(scene);
      for (tt::GameObject* g : scene.objects()) {
        if (!g->activeInHierarchy() || ridesWithView(*g)) continue;
        if (!isDraggable(*g) && !isTappable(*g)) continue;
        for (tt::Collider2D* c : g->getComponents<tt::Collider2D>()) {
          if (!c->enabled()) continue;
          for (const auto& [button, swept] : sweeps)
            EXPECT_FALSE(overlaps(c->bounds(), swept))
                << scene.where(*g) << ": at " << size.width << "x" << size.height
                << " its collider " << rect(c->bounds()) << " is under " << button
                << " (which sweeps " << rect(swept) << " as the view pans)";
        }
      }
    }
  }
}

// A crane's arrows are held like screen buttons: no item starts under one, and nowhere an item
// comes to rest lies under one: not a floor strip (an item stays where it is let go over it),
// not an area without points (the same), not the points of an area, grown by the largest
// item, nor the hook's own points anywhere along its travel.
TEST_F(DesignRules, NothingDraggedStartsOrComesToRestUnderACranesArrows) {
  for (const std::string& name : scenes) {
    LoadedScene scene(name, kScreens[1]);
    if (!scene.loaded()) continue;
    tt::Engine& engine = scene.engine();
    tt::Vec2 half{0, 0};  // half the largest item
    for (Interactable* item : engine.findObjectsOfType<Interactable>(true))
      for (tt::Collider2D* c : item->gameObject().getComponents<tt::Collider2D>())
        half = {std::max(half.x, c->bounds().size().x / 2),
                std::max(half.y, c->bounds().size().y / 2)};
    for (HookControllerScript* crane : engine.findObjectsOfType<HookControllerScript>()) {
      std::vector<std::pair<std::string, tt::Rect>> arrows;
      for (const auto* arrow :
           {&crane->upButton, &crane->downButton, &crane->leftButton, &crane->rightButton}) {
        if (!*arrow) continue;
        for (tt::Collider2D* c : (*arrow)->getComponents<tt::Collider2D>())
          arrows.push_back({(*arrow)->path(), c->bounds()});
      }
      EXPECT_EQ(arrows.size(), 4u) << scene.where(crane->gameObject()) << ": arrows without taps";
      auto expectClear = [&](const tt::GameObject& g, const tt::Rect& r, const char* what) {
        for (const auto& [arrow, at] : arrows)
          EXPECT_FALSE(overlaps(r, at)) << scene.where(g) << ": " << what << " " << rect(r)
                                        << " is under " << arrow << " " << rect(at);
      };
      for (tt::GameObject* g : scene.objects()) {
        if (!g->activeInHierarchy() || ridesWithView(*g) || !isDraggable(*g)) continue;
        for (tt::Collider2D* c : g->getComponents<tt::Collider2D>())
          expectClear(*g, c->bounds(), "the item");
      }
      for (tt::GameObject* strip : engine.findGameObjectsWithTag(tag::kGround))
        for (tt::Collider2D* c : strip->getComponents<tt::Collider2D>())
          expectClear(*strip, c->bounds(), "the floor strip");
      tt::GameObject* hook = crane->carHook.get();
      for (PlacingObjectData* area : engine.findObjectsOfType<PlacingObjectData>(true)) {
        const tt::GameObject& g = area->gameObject();
        if (ridesWithView(g)) continue;
        // What hangs on the hook travels with it from its place over the whole of its limits.
        tt::Vec2 from{0, 0}, to{0, 0};
        if (hook && g.transform().isChildOf(hook->transform())) {
          const tt::Vec3 at = crane->hookPosition;
          from = {crane->minX - at.x, crane->minY - at.y};
          to = {crane->maxX - at.x, crane->maxY - at.y};
        }
        auto swept = [&](tt::Rect r) {
          r.min = r.min + from;
          r.max = r.max + to;
          return r;
        };
        if (!area->hasPoints()) {
          for (tt::Collider2D* c : g.getComponents<tt::Collider2D>())
            expectClear(g, swept(c->bounds()), "the area");
          continue;
        }
        for (const auto& point : area->arrayOfPoints) {
          if (!point) continue;
          const tt::Vec2 p = point->transform().position().xy();
          expectClear(*point, swept({p - half, p + half}), "an item resting at the point");
        }
      }
    }
  }
}

// The house banner shows from the menu's start until the first loading screen is done (and
// in the grown-ups' ads panel): no screen button there, shown or hidden, is under it.
TEST_F(DesignRules, TheBannerNeverCoversAButton) {
  for (const char* name : {"Main Menu", "LoadingScene", "Ads Diagnostics"}) {
    for (ScreenSize size : kScreens) {
      LoadedScene scene(name, size);
      if (!scene.loaded()) continue;
      const auto area = tt::LocalAdViews::bannerArea(size.width, size.height);
      const tt::Rect banner{{area.x, area.y}, {area.x + area.w, area.y + area.h}};
      for (tt::Button* button : scene.engine().findObjectsOfType<tt::Button>(true)) {
        auto* rt = button->gameObject().getComponent<tt::RectTransform>();
        if (!rt) continue;
        EXPECT_FALSE(overlaps(rt->screenRect(), banner))
            << name << ": at " << size.width << "x" << size.height << " "
            << button->gameObject().path() << " " << rect(rt->screenRect())
            << " is under the banner " << rect(banner);
      }
    }
  }
}

TEST_F(DesignRules, FloorStripsKeepWhateverStandsOnThemWhollyOnScreen) {
  for (const std::string& name : scenes) {
    for (ScreenSize size : kScreens) {
      LoadedScene scene(name, size);
      if (!scene.loaded()) continue;
      tt::Camera* camera = tt::Camera::main();
      if (!camera) continue;
      const float bottom = camera->transform().position().y - camera->orthographicSize;
      const float top = camera->transform().position().y + camera->orthographicSize;
      // The tallest thing that can stand on the floor, at the size it has there.
      float tallest = 0;
      std::string tallestPath;
      for (tt::GameObject* g : scene.objects()) {
        if (!isDraggable(*g)) continue;
        auto pictures = resting::pictureBounds(*g);
        if (!pictures) continue;
        const float height =
            pictures->size().y / std::max(0.01f, std::abs(g->transform().lossyScale().y));
        if (height > tallest) tallest = height, tallestPath = g->path();
      }
      for (tt::GameObject* strip : scene.engine().findGameObjectsWithTag(tag::kGround)) {
        for (tt::Collider2D* c : strip->getComponents<tt::Collider2D>()) {
          const tt::Rect b = c->bounds();
          EXPECT_GE(b.min.y, bottom) << scene.where(*strip) << ": at " << size.width << "x"
                                     << size.height << " feet resting at its bottom " << b.min.y
                                     << " are below the screen's bottom " << bottom;
          EXPECT_LE(b.max.y + tallest, top)
              << scene.where(*strip) << ": " << tallestPath << " (" << tallest
              << " tall) standing at its top would reach above the screen";
        }
      }
    }
  }
}

// What a child finds standing or lying on the floor of a place (a toy, a grown-up) is never
// cut by the first view's edge, at any screen shape: it is wholly in that view or wholly out
// of it (at 4:3 a shell on the island lay half off the left edge).
TEST_F(DesignRules, WhatStandsOnTheFloorIsWhollyInTheFirstViewOrWhollyOut) {
  for (const std::string& name : scenes) {
    for (ScreenSize size : kScreens) {
      LoadedScene scene(name, size);
      if (!scene.loaded() || scene.engine().findObjectsOfType<CameraController>().empty()) continue;
      const tt::Camera* camera = tt::Camera::main();
      ASSERT_TRUE(camera) << name;
      const float half = camera->orthographicSize * static_cast<float>(size.width) /
                         static_cast<float>(size.height);
      const float left = camera->transform().position().x - half;
      const float right = camera->transform().position().x + half;
      for (Interactable* item : scene.engine().findObjectsOfType<Interactable>()) {
        const tt::GameObject& g = item->gameObject();
        if (!item->isOnGround || ridesWithView(g)) continue;
        const auto pictures = resting::pictureBounds(g);
        if (!pictures) continue;
        const bool inView = pictures->min.x >= left - 0.01f && pictures->max.x <= right + 0.01f;
        const bool outOfView = pictures->max.x <= left + 0.01f || pictures->min.x >= right - 0.01f;
        EXPECT_TRUE(inView || outOfView)
            << scene.where(g) << ": at " << size.width << "x" << size.height
            << " its picture from x " << pictures->min.x << " to " << pictures->max.x
            << " is cut by the first view, from x " << left << " to " << right;
      }
    }
  }
}

// What moves by itself (a ticking clock, a turning mobile, blinking eyes) is no answer: the
// room is watched alone for a while first.
std::set<const void*> ambientOf(LoadedScene& scene) {
  std::set<const void*> ambient;
  const Sight start = look(scene);
  for (int frame = 0; frame < 360; ++frame) {
    scene.frames(1);
    for (const void* changed : visibleChanges(start, look(scene))) ambient.insert(changed);
  }
  return ambient;
}

TEST_F(DesignRules, EveryTapIsAnsweredBySomethingSeen) {
  for (const std::string& name : scenes) {
    auto scene = std::make_unique<LoadedScene>(name, kScreens[1]);
    if (!scene->loaded()) continue;
    std::vector<std::string> tappables;
    for (tt::GameObject* g : scene->objects())
      if (g->activeInHierarchy() && !ridesWithView(*g) && isTappable(*g))
        tappables.push_back(g->path());
    std::set<const void*> ambient = ambientOf(*scene);
    for (const std::string& path : tappables) {
      tt::GameObject* g = scene->engine().find(path);
      auto* collider = g ? g->getComponent<tt::Collider2D>() : nullptr;
      tt::Camera* camera = tt::Camera::main();
      // A tap that opens another scene is answered there (and would unload this one).
      if (!collider || !camera || firstActivityOf(*g)->leavesScene()) continue;
      const tt::Vec2 at = collider->bounds().center();
      // Bring it into view, then tap it as a finger would.
      tt::Transform& view = camera->transform();
      float x = at.x;
      if (CameraController* pan = CameraController::instance.get())
        x = std::clamp(at.x, std::min(pan->minimum_CameraX, pan->maximum_CameraX),
                       pan->maximum_CameraX);
      view.setPosition({x, view.position().y, view.position().z});
      scene->frames(2);
      const tt::Vec3 screen = camera->worldToScreenPoint({at.x, at.y, 0});
      // Something that moves by itself answers by changing what it plays (a whirl after the
      // slow turn), as long as the new clip moves its pictures.
      tt::Ref<tt::Animator> animator(g->getComponent<tt::Animator>());
      const std::string playing = animator ? animator->currentStateName() : "";
      std::set<const void*> own;
      for (auto* r : g->getComponentsInChildren<tt::SpriteRenderer>(true)) own.insert(r);
      auto ownPictureChanged = [&](const std::set<const void*>& changed) {
        return std::any_of(changed.begin(), changed.end(),
                           [&](const void* c) { return own.count(c) > 0; });
      };
      const Sight before = look(*scene);
      tt::Input::injectTouch(0, tt::TouchPhase::Began, {screen.x, screen.y});
      scene->frames(2);
      tt::Input::injectTouch(0, tt::TouchPhase::Ended, {screen.x, screen.y});
      bool answered = false, left = false;
      for (int frame = 0; frame < 60 && !answered; ++frame) {
        scene->frames(1);
        // A tap that takes the child to another scene is answered by it.
        left = scene->engine().activeScene().name() != name;
        if (left) break;
        const Sight now = look(*scene);
        answered = !visibleChanges(before, now, ambient).empty() ||
                   (animator && animator->currentStateName() != playing &&
                    ownPictureChanged(visibleChanges(before, now)));
      }
      EXPECT_TRUE(answered || left)
          << name << ": " << path
          << ": a tap changes nothing a child can see within a second (only a sound, or a move "
             "under "
          << kVisibleMove << " units)";
      if (left) {
        scene.reset();
        scene = std::make_unique<LoadedScene>(name, kScreens[1]);
        ambient = ambientOf(*scene);
      } else {
        scene->frames(180);  // let the answer finish before the next tap
      }
    }
  }
}

TEST_F(DesignRules, EveryClipIsWithinTheLevelsOfTheMix) {
  std::map<std::string, bool> clips;  // asset path -> played as a loop
  for (const std::string& name : scenes) {
    std::ifstream in(tt::SceneFiles(kRoot).pathOf(name));
    collectClips(tt::Json::parse(in, nullptr, false), clips);
  }
  ASSERT_FALSE(clips.empty());
  for (const auto& [clip, loop] : clips) {
    const std::vector<double> s = wavSamples(kRoot + "/assets/" + clip);
    ASSERT_FALSE(s.empty()) << clip << ": not a 16-bit PCM WAV file";
    double peak = 0, energy = 0;
    for (double v : s) peak = std::max(peak, std::abs(v)), energy += v * v;
    const double rms = std::sqrt(energy / static_cast<double>(s.size()));
    EXPECT_LE(peak, loop ? kMaxLoopPeak : kMaxPeak) << clip << ": peak " << peak;
    EXPECT_LE(rms, loop ? kMaxLoopRms : kMaxEffectRms)
        << clip << (loop ? " (a loop)" : " (an effect)") << ": RMS level " << rms;
  }
}

double decibels(double level) {
  return 20 * std::log10(std::max(level, 1e-9));
}

// What a tap makes heard sat 17 dB over a place's sound bed, startling: clear over every bed,
// at its loudest 50 ms, by 8 to 10 dB.
TEST_F(DesignRules, TapSoundsStandClearOfEveryBedWithoutStartling) {
  std::vector<double> beds;
  for (const std::string& name : scenes) {
    std::ifstream in(tt::SceneFiles(kRoot).pathOf(name));
    const tt::Json scene = tt::Json::parse(in, nullptr, false);
    std::function<void(const tt::Json&)> find = [&](const tt::Json& j) {
      if (j.is_object() && j.value("name", "") == "Ambience") {
        for (const auto& c : j.value("components", tt::Json::array()))
          if (c.value("type", "") == "AudioSource") {
            const std::vector<double> s = wavSamples(kRoot + "/assets/" + c.value("clip", ""));
            double energy = 0;
            for (double v : s) energy += v * v;
            if (!s.empty()) beds.push_back(decibels(std::sqrt(energy / s.size())));
          }
      }
      if (j.is_object() || j.is_array())
        for (const auto& v : j) find(v);
    };
    find(scene);
  }
  ASSERT_GE(beds.size(), 6u) << "every place has its sound bed";
  for (const char* tap : {"audio/tap.wav", "audio/button_click.wav", "audio/giggle.wav"}) {
    const std::vector<double> s = wavSamples(kRoot + "/assets/" + tap);
    ASSERT_FALSE(s.empty()) << tap;
    const size_t window = 22050 / 20;
    double loudest = 0;
    for (size_t at = 0; at + window <= s.size(); at += window / 4) {
      double energy = 0;
      for (size_t i = at; i < at + window; ++i) energy += s[i] * s[i];
      loudest = std::max(loudest, energy / window);
    }
    for (double bed : beds) {
      const double above = decibels(std::sqrt(loudest)) - bed;
      EXPECT_GE(above, 8.0 - 0.5) << tap << " is lost in a bed";
      EXPECT_LE(above, 10.0 + 0.5) << tap << " startles over a bed";
    }
  }
}

}  // namespace

namespace {

// A minute of play with every loop of every scene on and effects started at random, two or
// three at a time, mixed as the game mixes them: nothing reaches full scale, and the limiter
// only rarely has to bend the sound.
TEST_F(DesignRules, AMinuteWithEveryLoopOnAndEffectsPilingUpStaysBelowFullScale) {
  std::map<std::string, bool> clips;
  for (const std::string& name : scenes) {
    std::ifstream in(tt::SceneFiles(kRoot).pathOf(name));
    collectClips(tt::Json::parse(in, nullptr, false), clips);
  }
  std::vector<std::vector<double>> loops, effects;
  for (const auto& [clip, loop] : clips)
    (loop ? loops : effects).push_back(wavSamples(kRoot + "/assets/" + clip));
  // Ambient beds play from an AudioSource set to loop; they count among the loops.
  ASSERT_FALSE(loops.empty());
  ASSERT_FALSE(effects.empty());

  constexpr int kRate = 22050;
  std::vector<double> mix(60 * kRate, 0.0);
  for (const auto& loop : loops)
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += loop[i % loop.size()];
  std::mt19937 random(11);
  for (size_t at = 0; at < mix.size(); at += kRate / 2 + random() % kRate) {
    const int together = 2 + static_cast<int>(random() % 2);
    for (int k = 0; k < together; ++k) {
      const auto& effect = effects[random() % effects.size()];
      for (size_t i = 0; i < effect.size() && at + i < mix.size(); ++i) mix[at + i] += effect[i];
    }
  }
  double peak = 0;
  size_t bent = 0;
  for (double s : mix) {
    const double voiced = s * tt::kMixHeadroom;
    if (std::abs(voiced) > tt::kLimiterThreshold) ++bent;
    peak =
        std::max(peak, static_cast<double>(std::abs(tt::limitSample(static_cast<float>(voiced)))));
  }
  EXPECT_LT(peak, 0.95) << "the mix reaches full scale";
  EXPECT_LT(static_cast<double>(bent) / mix.size(), 0.01)
      << "the limiter bends " << 100.0 * bent / mix.size() << " % of the samples; peak " << peak;
}

TEST(MixLimiter, LeavesQuietSoundAloneAndNeverReachesFullScale) {
  for (float x : {0.0f, 0.1f, -0.3f, 0.6f}) EXPECT_FLOAT_EQ(tt::limitSample(x), x);
  float last = 0.6f;
  for (float x = 0.65f; x <= 2.0f; x += 0.05f) {
    const float y = tt::limitSample(x);
    EXPECT_GT(y, last) << x;  // louder stays louder
    EXPECT_LT(y, tt::kLimiterCeiling + 1e-6f) << x;
    EXPECT_FLOAT_EQ(tt::limitSample(-x), -y);
    last = y;
  }
  int16_t samples[] = {32767, -32768, 1000};
  tt::limitMix(samples, 3);
  EXPECT_LT(samples[0], 32767 * 0.93);
  EXPECT_GT(samples[1], -32768 * 0.93);
  EXPECT_EQ(samples[2], 1000);
}

// --- Texts in every language ---------------------------------------------------------------

// Developers' screens, never shown to a child or a grown-up: English only.
bool forDevelopers(const std::string& key) {
  return key.rfind("dev.", 0) == 0;
}

std::set<std::string> marksOf(const std::string& value) {
  std::set<std::string> out;
  for (size_t at = value.find('{'); at != std::string::npos; at = value.find('{', at + 1)) {
    const size_t end = value.find('}', at);
    if (end != std::string::npos) out.insert(value.substr(at, end - at + 1));
  }
  return out;
}

// Characters, not bytes: a keyboard's "Ż" is one.
size_t characters(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool hasLetters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

class TextsInEveryLanguage : public ::testing::TestWithParam<std::string> {
 protected:
  std::vector<std::string> scenes = projectScenes();

  // Whether `text`, shown in `t`'s box, fits; a failure names where, the size and the words.
  void expectFits(tt::Text& t, const std::string& words, const std::string& where,
                  ScreenSize size) {
    const std::string before = t.text;
    t.text = words;
    EXPECT_TRUE(t.fits()) << where << ": at " << size.width << "x" << size.height << " in "
                          << GetParam() << " \"" << words << "\" overflows its box "
                          << rect(t.gameObject().getComponent<tt::RectTransform>()->screenRect())
                          << " even at " << t.drawnPixelSize() << " px (font size " << t.fontSize
                          << ")";
    t.text = before;
  }

  // Every Text of what is loaded: its key is in the language's table, words come only from
  // keys, and what it shows fits; then the texts code writes into some of them.
  void checkTexts(LoadedScene& scene, ScreenSize size) {
    const auto& own = tt::Texts::table(GetParam());
    for (tt::Text* t : scene.engine().findObjectsOfType<tt::Text>(true)) {
      const std::string where = scene.where(t->gameObject());
      if (t->key.empty()) {
        EXPECT_FALSE(characters(t->text) > 1 && hasLetters(t->text))
            << where << ": \"" << t->text << "\" is words without a key";
        if (!t->text.empty()) expectFits(*t, t->text, where, size);
        continue;
      }
      if (!forDevelopers(t->key)) {
        EXPECT_TRUE(own.count(t->key))
            << where << ": the key \"" << t->key << "\" is not in " << GetParam();
      }
      expectFits(*t, tt::Texts::get(t->key), where, size);
    }
    // The grown-ups' check asks its longest question: the five longest digit words.
    std::string longest;
    for (int d = 0; d < 10; ++d)
      if (ParentalGate::wordOf(d).size() > longest.size()) longest = ParentalGate::wordOf(d);
    std::string digits;
    for (int i = 0; i < ParentalGate::kDigits; ++i) digits += (i ? ", " : "") + longest;
    for (ParentalGate* gate : scene.engine().findObjectsOfType<ParentalGate>(true)) {
      if (!gate->questionText) continue;
      const std::string where = scene.where(gate->questionText->gameObject());
      expectFits(*gate->questionText, tt::Texts::format("gate.ask", {{"digits", digits}}), where,
                 size);
      expectFits(*gate->questionText, tt::Texts::format("gate.locked", {{"seconds", "480"}}), where,
                 size);
    }
    // The cheers and the end card's title a minigame writes.
    auto cheers = [&](tt::GameObject* cheer, tt::GameObject* card,
                      const std::vector<std::string>& keys, const std::string& wonTitle) {
      if (tt::Text* t = cheer ? cheer->getComponentInChildren<tt::Text>(true) : nullptr)
        for (const std::string& key : keys) {
          EXPECT_TRUE(own.count(key))
              << scene.where(*cheer) << ": \"" << key << "\" not in " << GetParam();
          expectFits(*t, tt::Texts::get(key), scene.where(*cheer), size);
        }
      if (wonTitle.empty() || !card || card->transform().childCount() < 2) return;
      tt::Transform* panel = card->transform().child(1);
      if (panel->childCount() < 1) return;
      if (tt::Text* t = panel->child(0)->gameObject().getComponent<tt::Text>())
        expectFits(*t, tt::Texts::get(wonTitle), scene.where(t->gameObject()), size);
    };
    for (HangmanScript* h : scene.engine().findObjectsOfType<HangmanScript>(true))
      cheers(h->cheerText.get(), h->gameoverPopUp.get(), h->cheerTextToShow, h->wonTitle);
    for (MemoryMatchingScript* m : scene.engine().findObjectsOfType<MemoryMatchingScript>(true))
      cheers(m->cheerText.get(), m->gameoverPopUp.get(), m->cheerTextToShow, m->wonTitle);
  }
};

TEST_P(TextsInEveryLanguage, TheTableHasEveryKeyOfEnglishWithItsMarksAndEveryGlyphIsInTheFont) {
  const std::string& language = GetParam();
  tt::RunState::reset();
  tt::Assets::setRoot(kRoot + "/assets");
  EXPECT_EQ(tt::Texts::problemsOf(language), std::vector<std::string>{});
  const auto& english = tt::Texts::table("en");
  const auto& own = tt::Texts::table(language);
  ASSERT_FALSE(own.empty()) << "no table assets/texts/" << language << ".txt";
  std::string everything;
  for (const auto& [key, value] : english) {
    if (forDevelopers(key)) continue;
    auto it = own.find(key);
    if (it == own.end()) {
      ADD_FAILURE() << language << " lacks \"" << key << "\"";
      continue;
    }
    EXPECT_FALSE(it->second.empty()) << language << ": \"" << key << "\" is empty";
    EXPECT_EQ(marksOf(it->second), marksOf(value)) << language << ": \"" << key << "\"";
    everything += it->second;
  }
  for (const auto& [key, value] : own)
    EXPECT_TRUE(english.count(key)) << language << ": \"" << key << "\" is not a key of English";
  if (tt::Text::defaultFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  EXPECT_EQ(tt::Text::missingGlyphs(everything), "") << language << ": the font lacks these";
  tt::RunState::reset();
}

TEST_P(TextsInEveryLanguage, EveryTextOfEverySceneIsInTheLanguageAndFitsItsBoxAtEverySize) {
  tt::Log::setEcho(false);
  for (ScreenSize size : kScreens) {
    for (const std::string& name : scenes) {
      if (name == tt::kAdsDiagnosticsScene) continue;  // developers only
      LoadedScene scene(name, size, GetParam());
      if (!scene.loaded()) continue;
      if (name == scene::kMainMenu) {
        // The game's own adverts, as the local ad network shows them over any scene.
        for (const char* ad : {"templates/ads/banner.json", "templates/ads/interstitial.json",
                               "templates/ads/rewarded.json"}) {
          std::string error;
          auto t = tt::Assets::get<tt::Template>(ad, error);
          ASSERT_TRUE(t) << ad << ": " << error;
          t->instantiate();
        }
        scene.frames(1);
      }
      checkTexts(scene, size);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsInEveryLanguage,
                         ::testing::ValuesIn(tt::supportedLanguages()), [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
