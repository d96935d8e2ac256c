#include "stage/place_records.h"

#include "core/main_script.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/field_codec.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "stage/hut_loader_script.h"
#include "stage/locker_object.h"
#include "stage/object_generator.h"
#include "stage/state_changer_object.h"
#include "stage/switcher_object.h"

namespace place_records {

namespace {

tt::GameObject* findInScene(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (tt::GameObject* r : tt::Engine::current().activeScene().roots()) {
    if (r->name() != root || !r->isAlive()) continue;
    if (slash == std::string::npos) return r;
    if (tt::Transform* t = r->transform().find(std::string_view(path).substr(slash + 1)))
      return &t->gameObject();
  }
  return nullptr;
}

template <class T>
std::vector<T*> ofType() {
  return tt::Engine::current().findObjectsOfType<T>(true);
}

// The component a record names, or nullptr with a log line.
template <class T>
T* named(const tt::Json& record, const char* kind) {
  const std::string path = record.value("path", std::string());
  tt::GameObject* g = path.empty() ? nullptr : findInScene(path);
  T* c = g ? g->getComponent<T>() : nullptr;
  if (!c)
    tt::Log::info(std::string("Saves: the ") + kind + " \"" + path +
                  "\" of the save is no longer in the place; left out");
  return c;
}

float readFloat(const tt::Json& j, float fallback) {
  return j.is_number() ? j.get<float>() : fallback;
}

}  // namespace

tt::Json capture() {
  tt::Json out = tt::Json::object();
  tt::Json lockers = tt::Json::array();
  for (LockerObject* l : ofType<LockerObject>())
    lockers.push_back(
        {{"path", l->gameObject().path()}, {"open", l->currentState == lockerState::open}});
  out["lockers"] = std::move(lockers);

  tt::Json switchers = tt::Json::array();
  for (SwitcherObject* s : ofType<SwitcherObject>())
    switchers.push_back({{"path", s->gameObject().path()}, {"on", s->isOn()}});
  out["switchers"] = std::move(switchers);

  tt::Json looks = tt::Json::array();
  for (StateChangerObject* s : ofType<StateChangerObject>())
    looks.push_back({{"path", s->gameObject().path()}, {"count", s->touchCount}});
  out["looks"] = std::move(looks);

  tt::Json dispensers = tt::Json::array();
  for (ObjectGenerator* g : ofType<ObjectGenerator>())
    dispensers.push_back({{"path", g->gameObject().path()}, {"next", g->currentIndexToActive}});
  out["dispensers"] = std::move(dispensers);

  if (HutLoaderScript* hut = tt::Engine::current().findObjectOfType<HutLoaderScript>(true)) {
    const MainScript* dispatcher = MainScript::instance.get();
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
  auto each = [&](const char* key, auto&& fn) {
    const auto it = records.find(key);
    if (it == records.end() || !it->is_array()) return;
    for (const tt::Json& r : *it)
      if (r.is_object()) fn(r);
  };
  each("lockers", [](const tt::Json& r) {
    auto* l = named<LockerObject>(r, "locker");
    if (!l || r.value("open", false) == (l->currentState == lockerState::open)) return;
    l->CurrentState(r.value("open", false) ? lockerState::open : lockerState::close);
    // Its contents can be taken at once, not a moment after a tap.
    l->CancelInvoke("ActivateButtons");
    if (l->currentState == lockerState::open) l->ActivateButtons();
  });
  each("switchers", [](const tt::Json& r) {
    auto* s = named<SwitcherObject>(r, "switcher");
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
    s->touchCount = count;
    if (s->isSpriteBased) {
      if (auto* sprite = s->gameObject().getComponent<tt::SpriteRenderer>())
        sprite->sprite = s->arrayOfSpritesToChangeWith[count - 1];
    } else if (auto* animator = s->gameObject().getComponent<tt::Animator>()) {
      if (const auto& clip = s->arrayOfAnimatioinClips[count - 1]) animator->Play(clip->name());
    }
  });
  each("dispensers", [](const tt::Json& r) {
    if (auto* g = named<ObjectGenerator>(r, "dispenser"))
      g->currentIndexToActive = r.value("next", g->currentIndexToActive);
  });
  if (const auto hut = records.find("hut"); hut != records.end() && hut->is_object()) {
    auto* h = named<HutLoaderScript>(*hut, "hut");
    MainScript* dispatcher = MainScript::instance.get();
    if (h && dispatcher && hut->value("inside", false) && dispatcher->bg2Transform) {
      dispatcher->bgTransform = dispatcher->bg2Transform;
      HutLoaderScript::moveViewTo(HutLoaderScript::kInsideView);
      if (h->MainbackBtn) h->MainbackBtn->setActive(false);
      if (h->backBtn) h->backBtn->setActive(true);
      if (h->settingBtn) h->settingBtn->setActive(true);
    }
  }
  if (const auto view = records.find("view"); view != records.end() && view->is_object())
    if (tt::Camera* camera = tt::Camera::main()) {
      const tt::Vec3 p = camera->transform().position();
      camera->transform().setPosition({readFloat(view->value("x", tt::Json()), p.x), p.y, p.z});
    }
}

}  // namespace place_records
