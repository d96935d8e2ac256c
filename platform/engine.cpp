/*
 * Owns the scenes, objects and components of a running program and drives them frame by frame.
 * Objects own their components, while the flat list components_ sets the order of the callbacks
 * made by step. New components wake at once unless a scene is being built or a copy is being made;
 * then activationChanged wakes the finished tree. destroy only queues, and processDestroys does
 * the work at the end of the frame. A new scene is built in building_ beside the active one and
 * swapped in by endBuild, so a failed build leaves the active scene in place.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace tt {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(config),
      active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      sequences_(std::make_unique<Sequences>()) {
  assert(!gCurrent && "only one engine at a time");
  gCurrent = this;
  Time::delta_ = 0;
  Time::unscaledDelta_ = 0;
  Time::time_ = 0;
  Time::realtime_ = 0;
  Time::timeScale_ = 1;
  // step raises the counter before anything else, so the first frame is number 1.
  Time::frame_ = 0;
}

Engine::~Engine() {
  // Tear down like a scene unload, so every component gets OnDisable and OnDestroy.
  sequences_->clear();
  if (building_) abandonBuild();
  // The active scene goes before the persistent one. Subsystems and gCurrent outlast both, so
  // OnDisable and OnDestroy can still reach them.
  unloadScene(*active_);
  unloadScene(*persistent_);
  subsystems_.clear();
  tweens_.clear();
  delayedCalls_.clear();
  objects_.clear();
  gCurrent = nullptr;
}

Engine& Engine::current() {
  assert(gCurrent && "no engine");
  return *gCurrent;
}
Engine* Engine::currentOrNull() {
  return gCurrent;
}

// ---------------------------------------------------------------------------------------
// Objects

GameObject* Engine::createObject(std::string name, Transform* parent) {
  // A parent decides the scene. Without one, the object joins the scene being built, if there is
  // one, and the active scene otherwise.
  Scene* scene = building_ ? building_.get() : active_.get();
  if (parent) scene = parent->gameObject().scene();
  auto obj = std::make_unique<GameObject>(std::move(name), scene);
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    scene->roots_.push_back(raw);
  }
  return raw;
}

// Puts the component on the callback list, then wakes its whole object unless waking is held back
// by a copy or a build. Components of that object which are already awake do not get Awake again,
// because wake checks awoken_.
void Engine::registerComponent(Component* c) {
  components_.push_back(c);
  GameObject& g = c->gameObject();
  if (wakeSuppressed_ || (building_ && g.scene_ == building_.get())) return;
  if (g.activeInHierarchy() && !g.destroyPending_) wake(g);
}

void Engine::setDelivered(Component& c, bool on) {
  // Keeps OnEnable and OnDisable strictly alternating: a repeated state is ignored, and the flag
  // is changed before the callback, so a nested call with the same state does nothing.
  if (on == c.enableDelivered_) return;
  c.enableDelivered_ = on;
  if (on)
    c.OnEnable();
  else
    c.OnDisable();
}

void Engine::wake(GameObject& g) {
  // Index loop: Awake or OnEnable may add components to this object.
  for (size_t i = 0; i < g.components_.size(); ++i) {
    Component* c = g.components_[i].get();
    if (c->destroyPending_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // Checked after Awake, because Awake may have disabled the component or deactivated the
    // object. In that case OnEnable is left out for now.
    if (c->enabled_ && g.activeInHierarchy() && !g.destroyPending_) setDelivered(*c, true);
  }
}

// Carries a change of the active state down a subtree. Going active wakes each object until it
// meets one whose own activeSelf_ is off; going inactive delivers OnDisable and stops the
// component's sequences, but leaves its delayed calls alone.
void Engine::activationChanged(GameObject& g, bool nowActive) {
  if (wakeSuppressed_ || (building_ && g.scene_ == building_.get())) return;
  if (nowActive && !g.activeSelf_) return;  // this subtree stays inactive
  if (nowActive) {
    if (!g.destroyPending_) wake(g);
  } else {
    for (size_t i = 0; i < g.components_.size(); ++i) {
      Component* c = g.components_[i].get();
      setDelivered(*c, false);
      sequences_->stopAll(*c);
    }
  }
  // Copied because the callbacks may add, move or remove children during the loop.
  std::vector<Transform*> kids = g.transform_.children_;
  for (Transform* k : kids)
    if (k->gameObject().isAlive()) activationChanged(k->gameObject(), nowActive);
}

// Copies in two rounds. The first creates all objects and components and records original to copy
// in ctx.map; the second copies the fields. With the map complete by then, a reference from one
// part of the tree to another can be remapped to the copy, even when its target comes later in the
// tree.
GameObject* Engine::instantiate(const GameObject& original, Transform* parent,
                                bool worldPositionStays) {
  CopyContext ctx;
  std::vector<std::pair<const Component*, Component*>> pairs;
  // A counter, not a flag, because the overload with a position holds waking back around this
  // whole call as well.
  ++wakeSuppressed_;
  std::function<GameObject*(const GameObject&, Transform*)> copyTree =
      [&](const GameObject& src, Transform* into) -> GameObject* {
    GameObject* dst = createObject(src.name_, into);
    dst->tag_ = src.tag_;
    dst->layer_ = src.layer_;
    dst->activeSelf_ = src.activeSelf_;
    dst->transform_.localPosition_ = src.transform_.localPosition_;
    dst->transform_.localRotation_ = src.transform_.localRotation_;
    dst->transform_.localScale_ = src.transform_.localScale_;
    dst->transform_.dirty_ = true;
    ctx.map[&src] = dst;
    for (auto& c : src.components_) {
      if (c->destroyPending_) continue;
      const ComponentType* t = c->type();
      if (!t) {
        Log::error("copy of \"" + src.path() + "\": component " + c->typeName() +
                   " is not registered and is left out");
        continue;
      }
      auto made = t->create();
      if (!made) continue;
      made->enabled_ = c->enabled_;
      Component* raw = dst->attach(std::move(made));
      ctx.map[c.get()] = raw;
      pairs.emplace_back(c.get(), raw);
    }
    for (Transform* k : src.transform_.children_) copyTree(k->gameObject(), &dst->transform_);
    return dst;
  };
  GameObject* root = copyTree(original, nullptr);
  for (auto& [from, to] : pairs) {
    for (const FieldInfo& f : to->type()->fields())
      if (f.copy) f.copy(*to, *from, ctx);
    // Runs after this component's fields are copied, but components later in pairs still hold
    // their initial values here.
    to->OnCopied(*from);
  }
  if (parent) {
    root->transform_.setParent(parent, worldPositionStays);
  } else if (worldPositionStays) {
    // The copy was made with the original's local values. Without a parent these would be read as
    // world values, so the original's world position and rotation are set instead.
    root->transform_.setPosition(original.transform_.position());
    root->transform_.setRotation(original.transform_.rotation());
  }
  --wakeSuppressed_;
  // Waking comes last, so Awake finds fields, parent and pose in place. If the original's
  // activeSelf_ is off, the copy stays asleep until it is activated.
  if (!building_ || root->scene_ != building_.get())
    activationChanged(*root, root->activeInHierarchy());
  return root;
}

GameObject* Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                Transform* parent) {
  // Holds back the waking at the end of the inner call, so Awake and OnEnable see the requested
  // position and rotation rather than the original's.
  ++wakeSuppressed_;
  GameObject* g = instantiate(original, parent, false);
  g->transform_.setPosition(position);
  g->transform_.setRotation(rotation);
  --wakeSuppressed_;
  activationChanged(*g, g->activeInHierarchy());
  return g;
}

void Engine::destroy(GameObject* g) {
  if (!g || !g->isAlive() || g->destroyPending_) return;
  // The whole subtree is marked but only its root is queued, so a later destroy of a child in it
  // is ignored. The components' own flags stay clear, so they still get their callbacks for the
  // rest of the frame.
  g->visit(true, [](const GameObject& o) {
    const_cast<GameObject&>(o).destroyPending_ = true;
    return true;
  });
  destroyQueue_.push_back(g);
}

void Engine::destroy(Component* c) {
  if (!c || !c->isAlive() || c->destroyPending_ || c->destroyRequested_) return;
  // Only prevents queuing twice. destroyPending_ is set when the queue is processed, and until
  // then the component keeps running.
  c->destroyRequested_ = true;
  componentDestroyQueue_.push_back(c);
}

// Takes a subtree down in steps: OnDisable for all of it, then OnDestroy for the components that
// were awake, then the unlinking and the dead marks. Every OnDestroy therefore runs while the tree
// is still linked and its objects still count as alive. The memory stays until compactDead.
void Engine::destroyNow(GameObject* g) {
  // Collect the subtree first: callbacks may not change it while it goes.
  std::vector<GameObject*> tree;
  g->visit(true, [&](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  for (GameObject* o : tree) {
    o->destroyPending_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) setDelivered(*o->components_[i], false);
  }
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->destroyPending_ = true;
      sequences_->stopAll(*c);
      delayedCalls_.cancel(*c);
      if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
      }
    }
  // Unlink the subtree root from its parent or scene.
  if (Transform* p = g->transform_.parent_) {
    std::erase(p->children_, &g->transform_);
    g->transform_.parent_ = nullptr;
  } else if (g->scene_) {
    std::erase(g->scene_->roots_, g);
  }
  for (GameObject* o : tree) {
    o->markDead();
    for (auto& c : o->components_) c->markDead();
  }
  deadPending_ = true;
}

void Engine::compactDead() {
  if (!deadPending_) return;
  // components_ has to be filtered before objects_, since its test reads each component, and
  // freeing an object frees its components.
  deadPending_ = false;
  // The dead are still allocated here: drop the pointers first, then free them.
  std::erase_if(components_, [](Component* c) { return !c->isAlive(); });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->isAlive(); });
}

// Empties both queues, components before objects. Each round takes the queues over, so requests
// made by callbacks land in the next round. After 64 rounds the rest stays queued for the next
// call.
void Engine::processDestroys() {
  // Destroying may queue more (OnDestroy destroys something else); go until quiet.
  for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
       ++guard) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      if (!c->isAlive() || c->destroyPending_) continue;
      c->destroyPending_ = true;
      setDelivered(*c, false);
      sequences_->stopAll(*c);
      delayedCalls_.cancel(*c);
      if (c->awoken_) c->OnDestroy();
      // The callback list must drop the pointer before the owning list below frees the component.
      std::erase(components_, c);
      auto& list = c->gameObject_->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* g : objs)
      if (g->isAlive()) destroyNow(g);
  }
  compactDead();
}

void Engine::dontDestroyOnLoad(GameObject* g) {
  if (!g) return;
  if (g->transform_.parent_) {
    Log::warning("dontDestroyOnLoad only works for root objects: \"" + g->path() + "\"");
    return;
  }
  moveToScene(*g, persistent_.get());
}

void Engine::moveToScene(GameObject& g, Scene* s) {
  if (g.scene_ == s) return;
  // Only roots are listed in a scene; a child just has its scene_ changed along with the rest of
  // the subtree.
  if (!g.transform_.parent_) {
    std::erase(g.scene_->roots_, &g);
    s->roots_.push_back(&g);
  }
  g.visit(true, [s](const GameObject& o) {
    const_cast<GameObject&>(o).scene_ = s;
    return true;
  });
}

// Visits the active scene, then the persistent one. A scene still being built is not visited, so
// the find functions do not see its objects.
void Engine::forEachRoot(const std::function<void(GameObject&)>& f) const {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    std::vector<GameObject*> roots = s->roots_;
    for (GameObject* r : roots)
      if (r->isAlive()) f(*r);
  }
}

// Text with a slash is a path that starts at a root: "Room/Lamp" takes the root "Room" and looks
// up "Lamp" below it. If that fails, later roots of the same name are tried. The object found by a
// path must be active in the hierarchy, otherwise the result is null.
GameObject* Engine::find(std::string_view nameOrPath) const {
  GameObject* found = nullptr;
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  forEachRoot([&](GameObject& r) {
    if (found) return;
    if (isPath) {
      std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
      if (r.name() != first) return;
      Transform* t = r.transform().find(nameOrPath.substr(first.size() + 1));
      if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
      return;
    }
    r.visit(false, [&](const GameObject& o) {
      if (o.name() == nameOrPath) found = const_cast<GameObject*>(&o);
      return found == nullptr;
    });
  });
  return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachRoot([&](GameObject& r) {
    r.visit(false, [&](const GameObject& o) {
      if (o.tag() == tag) out.push_back(const_cast<GameObject*>(&o));
      return true;
    });
  });
  return out;
}

// ---------------------------------------------------------------------------------------
// Scenes

void Engine::unloadScene(Scene& s) {
  // Copied because destroyNow removes each root from the scene's own list.
  std::vector<GameObject*> roots = s.roots_;
  for (GameObject* r : roots)
    if (r->isAlive()) destroyNow(r);
  compactDead();
}

void Engine::beginBuild(const std::string& sceneName, int buildIndex) {
  if (building_) abandonBuild();
  building_ = std::make_unique<Scene>(sceneName, buildIndex);
}

void Engine::abandonBuild() {
  if (!building_) return;
  // Nothing of the build was woken, so it goes without any lifecycle call.
  std::vector<GameObject*> roots = building_->roots_;
  // With awoken_ and enableDelivered_ still false, destroyNow finds no callback to make.
  for (GameObject* r : roots) destroyNow(r);
  compactDead();
  building_.reset();
}

namespace {
std::vector<std::function<void()>>& sceneStartHooks() {
  // A local static is created on first use, so a static initialiser in another source file can
  // already add a hook. The list is shared by successive engines.
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

// These hooks run in endBuild, after the old scene is unloaded and before the new one becomes
// active or wakes.
void Engine::addSceneStartHook(std::function<void()> hook) {
  sceneStartHooks().push_back(std::move(hook));
}

namespace {
std::vector<std::function<void(Engine&, const std::string&)>>& sceneBuiltHooks() {
  static std::vector<std::function<void(Engine&, const std::string&)>> hooks;
  return hooks;
}
}  // namespace

// These hooks run in doLoad once the builder has succeeded, while the old scene is still loaded
// and the new one is asleep. buildAside does not run them.
void Engine::addSceneBuiltHook(std::function<void(Engine&, const std::string& scene)> hook) {
  sceneBuiltHooks().push_back(std::move(hook));
}

namespace {
std::vector<std::function<void()>>& afterStartHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

// These hooks run in every frame, between the Start calls and the fixed steps.
void Engine::addAfterStartHook(std::function<void()> hook) {
  afterStartHooks().push_back(std::move(hook));
}

// Swaps the finished build in. The order matters: listeners hear of the unloading while the old
// scene is still there, the old scene is then destroyed, the new one wakes, and only after that
// are subsystems and listeners told that it is loaded.
void Engine::endBuild() {
  if (!building_) return;
  for (auto& [t, sub] : subsystems_) sub->sceneUnloading();
  if (active_) {
    const std::string leaving = active_->name();
    sceneUnloading.raise(leaving);
  }
  sequences_->clear();
  unloadScene(*active_);
  for (const auto& hook : sceneStartHooks()) hook();
  // This also ends the build by emptying building_. activationChanged returns early for objects of
  // a scene in building_, so the waking must come after it.
  active_ = std::move(building_);
  std::vector<GameObject*> roots = active_->roots_;
  for (GameObject* r : roots)
    if (r->isAlive()) activationChanged(*r, r->activeSelf_);
  for (auto& [t, sub] : subsystems_) sub->sceneLoaded();
  std::string name = active_->name();
  sceneLoaded.raise(name);
}

bool Engine::doLoad(const std::string& name, std::string* error) {
  std::string err;
  if (!builder_) {
    err = "no scene builder is installed";
  } else {
    int index = -1;
    for (size_t i = 0; i < sceneNames_.size(); ++i)
      if (sceneNames_[i] == name) index = static_cast<int>(i);
    beginBuild(name, index);
    bool ok = false;
    // An exception derived from std::exception counts as a failed build: ok stays false, its text
    // becomes the error, and the partial scene is dropped below.
    try {
      ok = builder_(*this, name, err);
    } catch (const std::exception& e) {
      err = e.what();
    }
    if (ok) {
      for (const auto& hook : sceneBuiltHooks()) hook(*this, name);
      endBuild();
      return true;
    }
    abandonBuild();
  }
  Log::error("Scene \"" + name + "\" could not be loaded: " + err);
  if (error) *error = err;
  return false;
}

// Builds a scene only to let visit look at it, then throws it away without waking it or touching
// the active scene. The roots are freed when visit returns, so it must not keep them. Refused
// while another build is under way.
bool Engine::buildAside(const std::string& name,
                        const std::function<void(const std::vector<GameObject*>& roots)>& visit,
                        std::string* error) {
  std::string err = "no scene builder is installed";
  if (builder_ && !building_) {
    beginBuild(name);
    bool ok = false;
    try {
      ok = builder_(*this, name, err);
    } catch (const std::exception& e) {
      err = e.what();
    }
    if (ok && visit) visit(building_->roots());
    abandonBuild();
    if (ok) return true;
  } else if (building_) {
    err = "a scene is being built";
  }
  if (error) *error = err;
  return false;
}

bool Engine::loadSceneNow(const std::string& name, std::string* error) {
  return doLoad(name, error);
}

// Only notes the name; step loads it at the end of the frame. Of several requests in one frame,
// the last one wins.
void Engine::loadScene(const std::string& name) {
  pendingLoad_ = name;
  hasPendingLoad_ = true;
}

void Engine::loadScene(int number) {
  if (number < 0 || number >= static_cast<int>(sceneNames_.size())) {
    Log::error("There is no scene number " + std::to_string(number));
    return;
  }
  loadScene(sceneNames_[number]);
}

// ---------------------------------------------------------------------------------------
// Frame loop

void Engine::step(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++Time::frame_;
  Time::unscaledDelta_ = realDelta;
  // The cap applies before the time scale, and to game time only: unscaledDelta_ and realtime_
  // take the full real step.
  float delta = std::min(realDelta, Time::kMaximumDeltaTime) * Time::timeScale_;
  Time::delta_ = delta;
  Time::time_ += delta;
  Time::realtime_ += realDelta;

  for (auto& [t, sub] : subsystems_) sub->beginFrame();

  auto pass = [this](auto&& call) {
    // Index loop: components added during the pass are picked up by later passes.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i];
      if (c->enableDelivered_ && c->started_ && !c->destroyPending_) call(*c);
    }
  };

  // The index loop also reaches components appended by Start itself, so they can start in this
  // same frame. One added later, say in Update, is skipped by pass until the next frame's loop has
  // started it.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->enableDelivered_ && !c->started_ && !c->destroyPending_) {
      c->started_ = true;
      c->Start();
    }
  }
  for (auto& [t, sub] : subsystems_) sub->started();

  for (const auto& hook : afterStartHooks()) hook();

  // Unused time carries over: a frame worth 2.5 fixed steps runs two and leaves half a step for
  // later. The small tolerance keeps rounding from delaying a step that is due. With a time scale
  // of 0 nothing is added.
  fixedAccumulator_ += delta;
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-6) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    // Code run in a fixed step reads the fixed length as its delta; the frame's own value is put
    // back after each step.
    Time::delta_ = Time::kFixedDeltaTime;
    pass([](Component& c) { c.FixedUpdate(); });
    for (auto& [t, sub] : subsystems_) sub->physicsStep(Time::kFixedDeltaTime);
    Time::delta_ = delta;
  }

  // Sequences, delayed calls and tweens run between Update and LateUpdate, so LateUpdate sees what
  // they changed in this frame.
  pass([](Component& c) { c.Update(); });
  sequences_->resumeDue();
  delayedCalls_.runDue();
  tweens_.update(delta, realDelta);
  pass([](Component& c) { c.LateUpdate(); });

  for (auto& [t, sub] : subsystems_) sub->draw();
  // OnGUI runs once per GUI pass, so it can be called several times in a frame. guiPass_ is -1
  // outside this loop.
  for (guiPass_ = 0; guiPass_ < kGuiPasses; ++guiPass_) {
    for (auto& [t, sub] : subsystems_) sub->gui(guiPass_);
    pass([](Component& c) { c.OnGUI(); });
  }
  guiPass_ = -1;
  for (auto& [t, sub] : subsystems_) sub->endFrame();

  processDestroys();
  if (hasPendingLoad_) {
    // Cleared before loading, so a request made while the new scene wakes is kept for the end of
    // the next frame.
    hasPendingLoad_ = false;
    doLoad(pendingLoad_, nullptr);
  }
}

void Engine::endRun() {
  for (auto& [t, sub] : subsystems_) sub->runEnding();
}

void Engine::runFrames(int frames, const std::function<void(int64_t)>& beforeFrame) {
  for (int i = 0; i < frames; ++i) {
    // Gets the number the coming frame will have, since step raises the counter: before the very
    // first frame it is 1.
    if (beforeFrame) beforeFrame(Time::frameCount() + 1);
    step(config_.frameTime);
  }
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Time", [] { Time::setTimeScale(1); });

}  // namespace tt
