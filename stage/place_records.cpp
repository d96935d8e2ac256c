/*
 * Turns the fixtures of a place (lockers, switchers, dispensers, stations, hut, camera view) into
 * JSON and back. Each record names its object by scene path, and putting back looks that path up
 * again, so a record whose object is gone is skipped with a log line. Restoring has two halves:
 * restore() sets what stands on its own, and restoreAfterItems() needs the items in their places
 * already, because pictures hang on bags and some stations react to what lies on them. busy() and
 * settle() let PlaceMemory avoid saving a belt run or a needle half-way. No scene pointers are
 * kept between calls.
 */
#include "stage/place_records.h"

#include <algorithm>
#include <typeinfo>

#include "core/main_script.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/field_codec.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween.h"
#include "stage/crane/hook_controller_script.h"
#include "stage/hut/hut_loader_script.h"
#include "stage/locker_object.h"
#include "stage/music/music_disk_placement_script.h"
#include "stage/object_generator.h"
#include "stage/state_changer_object.h"
#include "stage/stations/bag_scanning_handler.h"
#include "stage/stations/fish_weight_handler.h"
#include "stage/stations/security_scanner_handler.h"
#include "stage/stations/weight_measuring_handler.h"
#include "stage/switcher_object.h"

namespace place_records {

namespace {

// Splits the path at the first slash: "Hut/Door/Lock" looks for a root "Hut", then for "Door/Lock"
// below it. A path without a slash is the root's own name. Gives nullptr when nothing matches.
tt::GameObject* findInScene(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (tt::GameObject* r : tt::Engine::current().activeScene().roots()) {
    if (r->name() != root || !r->isAlive()) continue;
    if (slash == std::string::npos) return r;
    // Roots may share a name, so one that lacks the rest of the path does not end the search; the
    // next root of that name is tried.
    if (tt::Transform* t = r->transform().find(std::string_view(path).substr(slash + 1)))
      return &t->gameObject();
  }
  return nullptr;
}

// The objects a save keeps, found in one walk over the scene (inactive ones too).
struct Stateful {
  // Raw pointers into the live scene: good only within the call that gathered them, since a later
  // frame may destroy their objects.
  std::vector<LockerObject*> lockers;
  std::vector<SwitcherObject*> switchers;
  std::vector<StateChangerObject*> looks;
  std::vector<ObjectGenerator*> dispensers;
  std::vector<BagScanningHandler*> belts;
  std::vector<WeightMeasuringHandler*> luggageScales;
  std::vector<FishWeightHandler*> fishScales;
  std::vector<HookControllerScript*> cranes;
  std::vector<SecurityScannerHandler*> scanners;
  std::vector<MusicDiskPlacementScript*> players;
  // The first one met in the walk; a save has room for a single hut record.
  HutLoaderScript* hut = nullptr;
};

// Files `c` under its list when its dynamic type is exactly T, which is also what makes the
// static_cast valid. A class derived from T would not be taken and needs a list of its own.
template <class T>
bool take(tt::Component* c, const std::type_info& type, std::vector<T*>& into) {
  if (type != typeid(T)) return false;
  into.push_back(static_cast<T*>(c));
  return true;
}

// A new kind of fixture must be added to Stateful and to the chain of take() calls here, or the
// walk passes it by.
Stateful stateful() {
  Stateful f;
  tt::Engine::current().forEachRoot([&](tt::GameObject& root) {
    root.visit(true, [&](const tt::GameObject& g) {
      for (const auto& owned : g.components()) {
        tt::Component* c = owned.get();
        // A component about to be destroyed would leave a record for something that is gone at the
        // next visit.
        if (c->isDestroyPending()) continue;
        // By exact type (none of these has a kind of its own): far cheaper than a cast each.
        const std::type_info& type = typeid(*c);
        // The chain stops at the first list that accepts the component, so each lands in one list
        // at most.
        if (take(c, type, f.lockers) || take(c, type, f.switchers) || take(c, type, f.looks) ||
            take(c, type, f.dispensers) || take(c, type, f.belts) ||
            take(c, type, f.luggageScales) || take(c, type, f.fishScales) ||
            take(c, type, f.cranes) || take(c, type, f.scanners) || take(c, type, f.players))
          continue;
        if (!f.hut && type == typeid(HutLoaderScript)) f.hut = static_cast<HutLoaderScript*>(c);
      }
      return true;
    });
  });
  return f;
}

// The component a record names, or nullptr with a log line.
template <class T>
T* named(const tt::Json& record, const char* kind) {
  const std::string path = record.value("path", std::string());
  tt::GameObject* g = path.empty() ? nullptr : findInScene(path);
  T* c = g ? g->getComponent<T>() : nullptr;
  // A missing path, a missing object and an object without this component all end here, so callers
  // must check for nullptr.
  if (!c)
    tt::Log::info(std::string("Saves: the ") + kind + " \"" + path +
                  "\" of the save is no longer in the place; left out");
  return c;
}

// Anything that is not a number, null included, gives the fallback.
float readFloat(const tt::Json& j, float fallback) {
  return j.is_number() ? j.get<float>() : fallback;
}

// PlaceMemory compares whole captures to decide whether to write, so a value that has not changed
// must be written the same way each time.
tt::Json number(float v) {
  return tt::FieldCodec<float>::save(v, tt::DumpContext());
}

// Falls back per coordinate: [1, null, 3] over a fallback of (0, 5, 0) gives (1, 5, 3). An array
// of another length gives the whole fallback.
tt::Vec3 readVec3(const tt::Json& j, tt::Vec3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  return {readFloat(j[0], fallback.x), readFloat(j[1], fallback.y), readFloat(j[2], fallback.z)};
}

// Where each of a station's pictures is: on the bag it rides with (by path) or parked.
tt::Json picturesOf(const std::vector<tt::Ref<tt::GameObject>>& pictures) {
  tt::Json out = tt::Json::array();
  for (const tt::Ref<tt::GameObject>& p : pictures) {
    if (!p) {
      // An empty slot still takes its place in the array, because restorePictures matches pictures
      // to records by index alone.
      out.push_back(nullptr);
      continue;
    }
    const tt::Transform* parent = p->transform().parent();
    const tt::Vec3 at = p->transform().localPosition();
    // A null parent means the picture stands at the scene's root; the position is local to
    // whatever parent is written.
    out.push_back({{"parent", parent ? tt::Json(parent->gameObject().path()) : tt::Json()},
                   {"at", {number(at.x), number(at.y), number(at.z)}},
                   {"active", p->activeSelf()}});
  }
  return out;
}

void restorePictures(const std::vector<tt::Ref<tt::GameObject>>& pictures, const tt::Json& saved,
                     const std::string& station) {
  if (!saved.is_array()) return;
  // Goes as far as the shorter of the two lists, so pictures added to the station since the save
  // keep their scene state.
  for (size_t i = 0; i < pictures.size() && i < saved.size(); ++i) {
    tt::GameObject* p = pictures[i].get();
    const tt::Json& r = saved[i];
    if (!p || !r.is_object()) continue;
    const auto parent = r.find("parent");
    tt::GameObject* to = nullptr;
    if (parent != r.end() && parent->is_string()) {
      // The parent is usually a bag, so the lookup depends on the items having been put back under
      // their saved parents first.
      to = findInScene(parent->get<std::string>());
      if (!to) {
        tt::Log::info("Saves: the picture " + p->name() + " of " + station + " hung on \"" +
                      parent->get<std::string>() + "\", which is gone; it stays parked");
        // Leaves parent, position and active flag alone: the saved position was measured from the
        // lost parent and means nothing without it.
        continue;
      }
    }
    // The parent comes first, since the local position set next is relative to it.
    p->transform().setParent(to ? &to->transform() : nullptr, false);
    p->transform().setLocalPosition(
        readVec3(r.value("at", tt::Json()), p->transform().localPosition()));
    p->setActive(r.value("active", p->activeSelf()));
  }
}

// A scale's record: something lies on it (its needle out) or not, and the needle's turn.
template <class Scale>
tt::Json scaleOf(Scale& s) {
  tt::Json r = {{"path", s.gameObject().path()}, {"on", s.OnMachine}};
  // Only the turn about z is kept; a scale without a needle writes no "needle" key.
  if (s.needle) r["needle"] = number(s.needle->transform().localEulerAngles().z);
  return r;
}

template <class Scale>
void restoreScale(Scale& s, const tt::Json& r) {
  s.OnMachine = r.value("on", s.OnMachine);
  if (s.needle) {
    // Stopped without being completed: a running tween would go on turning the needle away from
    // the angle set below.
    tt::Engine::current().tweens().killAll(*s.needle, false);
    // A record without a needle angle puts the needle back to 0.
    s.needle->transform().setLocalEulerAngles({0, 0, readFloat(r.value("needle", tt::Json()), 0)});
  }
}

// The first child is the spot where things are laid; a station with no children holds nothing.
bool holds(const tt::Component& station) {
  const tt::Transform* spot = station.transform().child(0);
  return spot && spot->childCount() > 0;
}

}  // namespace

// Changes nothing in the scene. What a scanner or record player is doing is not written, as
// restoreAfterItems works it out from the items lying there.
tt::Json capture() {
  const Stateful found = stateful();
  tt::Json out = tt::Json::object();
  tt::Json lockers = tt::Json::array();
  for (LockerObject* l : found.lockers)
    lockers.push_back(
        {{"path", l->gameObject().path()}, {"open", l->currentState == lockerState::open}});
  out["lockers"] = std::move(lockers);

  tt::Json switchers = tt::Json::array();
  for (SwitcherObject* s : found.switchers)
    switchers.push_back({{"path", s->gameObject().path()}, {"on", s->isOn()}});
  out["switchers"] = std::move(switchers);

  tt::Json looks = tt::Json::array();
  for (StateChangerObject* s : found.looks)
    looks.push_back({{"path", s->gameObject().path()}, {"count", s->touchCount}});
  out["looks"] = std::move(looks);

  // The index may equal the number of items: after the last of three is handed out it is 3, and
  // the next tap decides whether to start over.
  tt::Json dispensers = tt::Json::array();
  for (ObjectGenerator* g : found.dispensers)
    dispensers.push_back({{"path", g->gameObject().path()}, {"next", g->currentIndexToActive}});
  out["dispensers"] = std::move(dispensers);

  tt::Json belts = tt::Json::array();
  for (BagScanningHandler* b : found.belts)
    belts.push_back({{"path", b->gameObject().path()}, {"pictures", picturesOf(b->bagsOnScreen)}});
  out["belts"] = std::move(belts);

  // Both kinds of scale share one array; on the way back the component found at the path tells
  // them apart, and only luggage scales have pictures.
  tt::Json scales = tt::Json::array();
  for (WeightMeasuringHandler* w : found.luggageScales) {
    tt::Json r = scaleOf(*w);
    r["pictures"] = picturesOf(w->bagsOnScreen);
    scales.push_back(std::move(r));
  }
  for (FishWeightHandler* f : found.fishScales) scales.push_back(scaleOf(*f));
  out["scales"] = std::move(scales);

  tt::Json cranes = tt::Json::array();
  for (HookControllerScript* c : found.cranes)
    if (c->carHook) {
      // World x and y only; the depth stays the scene's own.
      const tt::Vec3 at = c->carHook->transform().position();
      cranes.push_back({{"path", c->gameObject().path()}, {"hook", {number(at.x), number(at.y)}}});
    }
  out["cranes"] = std::move(cranes);

  if (HutLoaderScript* hut = found.hut) {
    const MainScript* dispatcher = MainScript::instance.get();
    // Inside means the dispatcher's current background is the second one. Without the check on
    // bg2Transform, two empty references would compare equal and count as inside.
    const bool inside = dispatcher && dispatcher->bg2Transform &&
                        dispatcher->bgTransform.get() == dispatcher->bg2Transform.get();
    out["hut"] = {{"path", hut->gameObject().path()}, {"inside", inside}};
  }
  if (tt::Camera* camera = tt::Camera::main())
    out["view"] = {
        {"x", tt::FieldCodec<float>::save(camera->transform().position().x, tt::DumpContext())}};
  return out;
}

void restore(const tt::Json& records) {
  // A section that is absent or not an array is passed over, so a save without it still restores
  // the others.
  auto each = [&](const char* key, auto&& fn) {
    const auto it = records.find(key);
    if (it == records.end() || !it->is_array()) return;
    for (const tt::Json& r : *it)
      if (r.is_object()) fn(r);
  };
  each("lockers", [](const tt::Json& r) {
    auto* l = named<LockerObject>(r, "locker");
    // A locker already in its saved state is left alone, so CurrentState runs only for a real
    // change.
    if (!l || r.value("open", false) == (l->currentState == lockerState::open)) return;
    l->CurrentState(r.value("open", false) ? lockerState::open : lockerState::close);
    // Its contents can be taken at once, not a moment after a tap.
    l->cancelInvoke("ActivateButtons");
    if (l->currentState == lockerState::open) l->ActivateButtons();
  });
  each("switchers", [](const tt::Json& r) {
    auto* s = named<SwitcherObject>(r, "switcher");
    // Only ever switches on; a record saying off leaves the switcher as it is.
    if (s && r.value("on", false)) s->switchOnQuietly();
  });
  each("looks", [](const tt::Json& r) {
    auto* s = named<StateChangerObject>(r, "state changer");
    if (!s) return;
    const int count = r.value("count", 0);
    const size_t entries =
        s->isSpriteBased ? s->arrayOfSpritesToChangeWith.size() : s->arrayOfAnimatioinClips.size();
    // The look a tap showed last, at its end.
    if (count <= 0 || entries == 0 || static_cast<size_t>(count) > entries) return;
    // The count is one ahead of the look shown: with four sprites, a count of 3 shows index 2.
    // Zero, meaning never tapped, and counts beyond the list have already returned above.
    s->touchCount = count;
    if (s->isSpriteBased) {
      if (auto* sprite = s->gameObject().getComponent<tt::SpriteRenderer>())
        sprite->sprite = s->arrayOfSpritesToChangeWith[count - 1];
    } else if (auto* animator = s->gameObject().getComponent<tt::Animator>()) {
      if (const auto& clip = s->arrayOfAnimatioinClips[count - 1]) animator->Play(clip->name());
    }
  });
  each("dispensers", [](const tt::Json& r) {
    // Taken without a range check because StartActivity copes: a negative index becomes 0, and one
    // past the end starts over or turns to the spare children.
    if (auto* g = named<ObjectGenerator>(r, "dispenser"))
      g->currentIndexToActive = r.value("next", g->currentIndexToActive);
  });
  if (const auto hut = records.find("hut"); hut != records.end() && hut->is_object()) {
    auto* h = named<HutLoaderScript>(*hut, "hut");
    MainScript* dispatcher = MainScript::instance.get();
    // Being outside needs no work, as nothing is changed unless the save says inside.
    if (h && dispatcher && hut->value("inside", false) && dispatcher->bg2Transform) {
      dispatcher->bgTransform = dispatcher->bg2Transform;
      HutLoaderScript::moveViewTo(HutLoaderScript::kInsideView);
      if (h->MainbackBtn) h->MainbackBtn->setActive(false);
      if (h->backBtn) h->backBtn->setActive(true);
      if (h->settingBtn) h->settingBtn->setActive(true);
    }
  }
  each("cranes", [](const tt::Json& r) {
    auto* c = named<HookControllerScript>(r, "crane");
    const tt::Json hook = r.value("hook", tt::Json());
    if (!c || !c->carHook || !hook.is_array() || hook.size() != 2) return;
    const tt::Vec3 at = c->carHook->transform().position();
    // Within its reach, should the crane have changed since.
    const float x = std::clamp(readFloat(hook[0], at.x), std::min(c->minX, c->maxX),
                               std::max(c->minX, c->maxX));
    const float y = std::clamp(readFloat(hook[1], at.y), std::min(c->minY, c->maxY),
                               std::max(c->minY, c->maxY));
    c->carHook->transform().setPosition({x, y, at.z});
    // The controller keeps its own copy of the hook's position, which must agree with the
    // transform just moved.
    c->hookPosition = c->carHook->transform().position();
  });
  // Comes after the hut, whose moveViewTo would otherwise override the saved x. Height and depth
  // stay as they are.
  if (const auto view = records.find("view"); view != records.end() && view->is_object())
    if (tt::Camera* camera = tt::Camera::main()) {
      const tt::Vec3 p = camera->transform().position();
      camera->transform().setPosition({readFloat(view->value("x", tt::Json()), p.x), p.y, p.z});
    }
}

// Call it once the items are back under their saved parents; earlier, pictures would find no bag
// and the scanner and record player would look empty.
void restoreAfterItems(const tt::Json& records) {
  auto each = [&](const char* key, auto&& fn) {
    const auto it = records.find(key);
    if (it == records.end() || !it->is_array()) return;
    for (const tt::Json& r : *it)
      if (r.is_object()) fn(r);
  };
  each("belts", [](const tt::Json& r) {
    if (auto* b = named<BagScanningHandler>(r, "belt"))
      restorePictures(b->bagsOnScreen, r.value("pictures", tt::Json()), b->gameObject().path());
  });
  each("scales", [](const tt::Json& r) {
    const std::string path = r.value("path", std::string());
    // Looked up by hand instead of through named(), which would log a fish scale as lost when
    // asked for a luggage scale.
    tt::GameObject* g = path.empty() ? nullptr : findInScene(path);
    if (auto* w = g ? g->getComponent<WeightMeasuringHandler>() : nullptr) {
      restoreScale(*w, r);
      restorePictures(w->bagsOnScreen, r.value("pictures", tt::Json()), path);
    } else if (auto* f = g ? g->getComponent<FishWeightHandler>() : nullptr) {
      restoreScale(*f, r);
    } else {
      tt::Log::info("Saves: the scale \"" + path +
                    "\" of the save is no longer in the place; left out");
    }
  });
  // What follows from the items themselves: a child standing in the body scanner is scanned,
  // a disk lying in the record player plays.
  const Stateful found = stateful();
  // Only a first child tagged "Character" sets the scanner off, and `check` keeps one that is
  // already set from being started again.
  for (SecurityScannerHandler* s : found.scanners) {
    const tt::Transform* spot = s->transform().child(0);
    if (!s->check && spot && spot->childCount() > 0 &&
        spot->child(0)->gameObject().compareTag("Character"))
      s->OnObjectPlaced(const_cast<tt::Transform*>(spot));
  }
  // isObjectPlaced keeps music that has already been started from starting twice.
  for (MusicDiskPlacementScript* m : found.players)
    if (!m->isObjectPlaced && holds(*m)) m->StartMusic();
}

// PlaceMemory puts off its regular capture while this is true. Belts are asked before the tween
// count, so a run counts even at a moment with no tween alive.
bool busy() {
  const Stateful found = stateful();
  for (BagScanningHandler* b : found.belts)
    if (b->running()) return true;
  const tt::Tweens& tweens = tt::Engine::current().tweens();
  if (tweens.size() == 0) return false;
  for (WeightMeasuringHandler* w : found.luggageScales)
    if (w->needle && tweens.countOf(*w->needle) > 0) return true;
  for (FishWeightHandler* f : found.fishScales)
    if (f->needle && tweens.countOf(*f->needle) > 0) return true;
  return false;
}

// Completes the needles' tweens, unlike restoreScale, so that they stand at their final angle when
// captured. Belts go first, so a needle set moving by a finished run would be completed too. One
// call may not be enough, which is why saveNow repeats it.
void settle() {
  const Stateful found = stateful();
  for (BagScanningHandler* b : found.belts) b->finishRuns();
  tt::Tweens& tweens = tt::Engine::current().tweens();
  for (WeightMeasuringHandler* w : found.luggageScales)
    if (w->needle) tweens.killAll(*w->needle, true);
  for (FishWeightHandler* f : found.fishScales)
    if (f->needle) tweens.killAll(*f->needle, true);
}

}  // namespace place_records
