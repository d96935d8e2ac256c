// The engine: owns every scene object, runs the frame loop and holds the per-run services
// (timed sequences, delayed calls, tweens) and the subsystems (physics, drawing, input,
// audio) that plug into the frame.
//
// Order inside one frame (Engine::step):
//   1. time        frameCount + 1; deltaTime = min(real delta, 0.1) x timeScale
//   2. input       Subsystem::beginFrame (touches, keys, the UI event system)
//   3. start       Start for components that have not started, then Subsystem::started
//      ads         the ads SDK's answers that are due, delivered (ads/ads.h)
//   4. physics     while 0.02 s of scaled time is owed: FixedUpdate on every component,
//                  then Subsystem::physicsStep (collisions; trigger callbacks delivered after
//                  the step)
//      updates     Update
//   5. sequences   timed sequences resumed (sequence.h)
//   6. delayed     delayed calls that fell due (delayed_calls.h)
//   7. tweens      tweens advanced; completion callbacks (tween.h)
//   8. after       LateUpdate
//   9. drawing     Subsystem::draw
//  10. GUI         kGuiPasses passes: Subsystem::gui(pass), then OnGUI of components
//  11. end         deferred destroys carried out; a requested scene load happens
//
// There is one engine at a time (Engine::current()); tests make one per test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/delayed_calls.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sequence.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace tt {

struct EngineConfig {
  bool headless = true;  // no window; the software renderer and silent audio
  int width = 1920;      // screen size in pixels
  int height = 1080;
  float frameTime = 1.0f / 60;  // the fixed frame time of runFrames, seconds
};

// A part of the engine that takes part in the frame (physics, renderer, input, audio).
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void beginFrame() {}
  // After the frame's Start calls (a scene's first frame: everything has started).
  virtual void started() {}
  virtual void physicsStep(float dt) {}
  virtual void draw() {}
  virtual void gui(int pass) {}
  virtual void endFrame() {}
  // The active scene is about to be replaced / has been replaced.
  virtual void sceneUnloading() {}
  virtual void sceneLoaded() {}
  // The run is ending (the game quits or the runner stops) while the scene is still whole:
  // the last moment to keep what must outlive the run.
  virtual void runEnding() {}
};

class Engine;

// Builds the objects of a named scene into the engine (scene files are one such builder).
// Returns false with a message when the scene cannot be built; whatever it created is then
// thrown away and the old scene stays.
using SceneBuilder = std::function<bool(Engine&, const std::string& name, std::string& error)>;

class Sequences;
class Engine;

class Engine {
 public:
  static constexpr int kGuiPasses = 2;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();
  const EngineConfig& config() const { return config_; }
  void setScreenSize(int w, int h) {
    config_.width = w;
    config_.height = h;
  }

  // Objects. New objects go into the active scene (root, or under `parent`).
  GameObject* createObject(std::string name, Transform* parent = nullptr);
  // Deep copy of an object and its subtree, components and settings; references inside
  // the original subtree point into the copy.
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  void destroy(GameObject* g);
  void destroy(Component* c);
  // Moves a root object (and its subtree) into the persistent scene.
  void dontDestroyOnLoad(GameObject* g);

  // Look-ups over the active and the persistent scene, in hierarchy order.
  GameObject* find(std::string_view nameOrPath) const;  // active objects only
  GameObject* findWithTag(std::string_view tag) const;  // active objects only
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachRoot([&](GameObject& r) {
      if (!found) found = r.getComponentInChildren<T>(includeInactive);
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachRoot([&](GameObject& r) {
      for (T* t : r.getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    });
    return out;
  }
  void forEachRoot(const std::function<void(GameObject&)>& f) const;

  // Scenes.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  void setSceneBuilder(SceneBuilder b) { builder_ = std::move(b); }
  void setSceneIndex(std::vector<std::string> names) { sceneNames_ = std::move(names); }
  const std::vector<std::string>& sceneNames() const { return sceneNames_; }
  // Whether a scene of that name can be built (its file exists). Without an installed
  // query every name counts as buildable and a failed load says why.
  void setSceneExistsQuery(std::function<bool(const std::string&)> q) { exists_ = std::move(q); }
  bool sceneExists(const std::string& name) const { return !exists_ || exists_(name); }
  // Hooks run at every scene change, after the old scene is gone and before the new one
  // wakes (game code registers them once at program start, like component tables). They
  // put per-scene run state back, e.g. time running and no pause.
  static void addSceneStartHook(std::function<void()> hook);
  // Hooks run once a scene's own objects are built and before anything of it wakes (by a
  // load, not buildAside): game code may add objects to the build, e.g. with
  // SceneLoader::buildFromJson (a toy a child carried in from another scene).
  static void addSceneBuiltHook(std::function<void(Engine&, const std::string& scene)> hook);
  // Hooks run every frame after the Start calls and Subsystem::started, before physics, in
  // the order added: the point where services living outside the scene (the ads SDK) hand
  // what happened meanwhile to the game. Registered once at program start.
  static void addAfterStartHook(std::function<void()> hook);
  // Requests a single-mode load at the end of this frame. Unknown names are logged.
  void loadScene(const std::string& name);
  void loadScene(int number);
  // Loads at once (outside the frame loop: start-up, tests). Returns false on failure, with
  // the message in `error`; the old scene then stays.
  bool loadSceneNow(const std::string& name, std::string* error = nullptr);
  // Builds a scene aside and shows its root objects to `visit`, then throws it all away: no
  // component is woken, the active scene is untouched (a loading screen looks ahead this
  // way). False with the message when the scene cannot be built.
  bool buildAside(const std::string& name,
                  const std::function<void(const std::vector<GameObject*>& roots)>& visit,
                  std::string* error = nullptr);
  // Scene building: objects created between begin and end are woken together at the end.
  void beginBuild(const std::string& sceneName, int buildIndex = -1);
  void endBuild();
  void abandonBuild();
  bool building() const { return building_ != nullptr; }
  Event<const std::string&> sceneLoaded;
  // The active scene (named) is about to be replaced, after the subsystems heard of it.
  Event<const std::string&> sceneUnloading;

  // The frame loop.
  void step(float realDelta);
  // Tells every subsystem that the run ends (Subsystem::runEnding), the scene still whole.
  void endRun();
  void runFrames(int frames, const std::function<void(int64_t frame)>& beforeFrame = {});
  int guiPass() const { return guiPass_; }

  // Per-run services.
  Sequences& sequences() { return *sequences_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  Tweens& tweens() { return tweens_; }

  // Subsystems, in the order added (that is also the order of their hooks).
  template <class T>
  T* addSubsystem(std::unique_ptr<T> s) {
    T* raw = s.get();
    subsystems_.push_back({typeid(T), std::move(s)});
    return raw;
  }
  template <class T>
  T* subsystem() const {
    for (auto& [t, s] : subsystems_)
      if (t == typeid(T)) return static_cast<T*>(s.get());
    return nullptr;
  }

  // Components in creation order (alive ones; destroyed ones leave at the end of frame).
  const std::vector<Component*>& allComponents() const { return components_; }
  size_t objectCount() const { return objects_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void registerComponent(Component* c);
  void wake(GameObject& g);
  void activationChanged(GameObject& g, bool nowActive);
  void setDelivered(Component& c, bool on);
  void processDestroys();
  void destroyNow(GameObject* g);  // frees nothing yet: compactDead() does
  void compactDead();
  void unloadScene(Scene& s);
  void moveToScene(GameObject& g, Scene* s);
  bool doLoad(const std::string& name, std::string* error);

  EngineConfig config_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> building_;
  std::vector<GameObject*> buildingObjects_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::unique_ptr<Sequences> sequences_;
  DelayedCalls delayedCalls_;
  Tweens tweens_;
  std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
  SceneBuilder builder_;
  std::function<bool(const std::string&)> exists_;
  std::vector<std::string> sceneNames_;
  std::string pendingLoad_;
  bool hasPendingLoad_ = false;
  double fixedAccumulator_ = 0;
  int guiPass_ = -1;
  int wakeSuppressed_ = 0;
  bool deadPending_ = false;  // > 0 while a template copy is being assembled
};

// Scheduler of timed sequences (see sequence.h for the rules).
class Sequences {
 public:
  ~Sequences();
  void start(Component& owner, Sequence s);
  void stopAll(const Component& owner);
  void resumeDue();
  void clear();
  int countOf(const Component& owner) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* raw;
    Sequence::Handle root;
    bool stopRequested = false;
    bool running = false;
  };
  void run(Entry& e);
  std::vector<std::unique_ptr<Entry>> entries_;
};

// Shorthands used by game code.
inline GameObject* instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Engine::current().instantiate(original, parent);
}
inline void destroy(GameObject* g) {
  Engine::current().destroy(g);
}
inline void destroy(Component* c) {
  Engine::current().destroy(c);
}

}  // namespace tt
