/*
 * Plays a controller's states on an object and its children: each frame it moves the clock on,
 * writes the clip's pose, fires the events passed and then looks for a transition. Curve targets
 * are looked up once per clip and cached, and the values they had at set-up are kept so that
 * Rebind() can put them back. Set-up belongs to one controller, so the calls that change state or
 * parameters start over when the controller was swapped. An event may call back into the animator;
 * a counter of state entries tells the running pass when to stop.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"

namespace tt {

struct AnimatorTable {
  static void describe(ComponentTable<Animator>& t) {
    t.setting(
        "controller", &Animator::controller,
        "the states and clips it plays (an .controller.json asset); nothing plays without one");
    t.setting("speed", &Animator::speed, "multiplies the rate of every state",
              "x, 0 holds it still");
    t.state("state", &Animator::stateName_);
    t.state("stateTime", &Animator::time_);
    t.op("Play", &Animator::PlayByName);
    t.op("Rebind", &Animator::Rebind);
  }
};

namespace {

const Registration<Animator> kAnimatorType("Animator", &AnimatorTable::describe);

// A frame that spans more loop cycles than this (a tiny clip, a huge delta) fires each
// event at most this many times.
constexpr int kMaxCyclesPerFrame = 64;

Vec3 xyz(Color c) {
  return {c.r, c.g, c.b};
}
Color fromXyz(Vec3 v) {
  return {v.x, v.y, v.z, 0};
}

std::vector<Component*> componentsNamed(GameObject& g, const std::string& typeName) {
  std::vector<Component*> out;
  for (Component* c : g.getComponents<Component>())
    if (c->typeName() == typeName) out.push_back(c);
  return out;
}

}  // namespace

const std::string& Animator::currentStateName() const {
  return stateName_;
}

float Animator::normalizedTime() const {
  if (!controller || state_ < 0) return 0;
  const auto& clip = controller->states()[static_cast<size_t>(state_)].clip;
  // A state without a clip (or an empty one) is finished as soon as it starts.
  if (!clip || clip->length() <= 0) return 1;
  // time_ is not wrapped, so a looping clip goes past 1: 2.5 s into a 1 s clip gives 2.5, and exit
  // times can count cycles.
  return time_ / clip->length();
}

void Animator::Awake() {
  setUp();
}

// Drops everything tied to the previous controller, then takes the parameter defaults and the pose
// of the objects as they stand now. No state is entered here; Update() does that, so a Play() made
// before the first frame wins over the default state.
void Animator::setUp() {
  setUpFor_ = controller.get();
  bindings_.clear();
  defaultPose_.clear();
  state_ = -1;
  stateName_.clear();
  time_ = 0;
  fresh_ = false;
  params_.clear();
  if (!controller) return;
  for (auto& p : controller->parameters()) params_.push_back(p.defaultValue);
  capturePose();
}

Animator::Binding Animator::resolve(const AnimationCurve& curve) {
  Binding b;
  b.property = curve.property;
  b.component = curve.component;
  // A path that finds no child leaves the target empty, and the code that uses the binding skips
  // it.
  Transform* t = curve.path.empty() ? &transform() : transform().find(curve.path);
  if (t) b.target = &t->gameObject();
  return b;
}

// Cached until setUp() or Rebind(), so a child added or renamed later is not picked up before
// then.
const std::vector<Animator::Binding>& Animator::bindingsFor(const AnimationClip& clip) {
  auto it = bindings_.find(&clip);
  if (it != bindings_.end()) return it->second;
  std::vector<Binding> list;
  list.reserve(clip.curves().size());
  // One binding per curve in the same order, found or not, because applyPose() pairs them by
  // index.
  for (const auto& c : clip.curves()) list.push_back(resolve(c));
  return bindings_.emplace(&clip, std::move(list)).first->second;
}

void Animator::capturePose() {
  for (const auto& clip : controller->animationClips()) {
    for (const Binding& b : bindingsFor(*clip)) {
      GameObject* g = b.target.get();
      if (!g) continue;
      // Two clips may drive the same property; one saved value per target, property and component
      // is enough.
      bool seen = std::any_of(defaultPose_.begin(), defaultPose_.end(), [&](const PoseValue& p) {
        return p.binding.target == g && p.binding.property == b.property &&
               p.binding.component == b.component;
      });
      if (seen) continue;
      PoseValue v;
      v.binding = b;
      Transform& t = g->transform();
      auto* sr = g->getComponent<SpriteRenderer>();
      switch (b.property) {
        case AnimatedProperty::Position:
          v.value = fromXyz(t.localPosition());
          break;
        case AnimatedProperty::Rotation:
          v.value = fromXyz(t.localEulerAngles());
          break;
        case AnimatedProperty::Scale:
          v.value = fromXyz(t.localScale());
          break;
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha:
          if (!sr) continue;
          v.value = sr->color;
          break;
        case AnimatedProperty::Sprite:
          if (!sr) continue;
          v.sprite = sr->sprite;
          break;
        case AnimatedProperty::Active:
          v.flag = g->activeSelf();
          break;
        case AnimatedProperty::Enabled: {
          auto list = componentsNamed(*g, b.component);
          if (list.empty()) continue;
          v.flag = list.front()->enabled();
          break;
        }
      }
      defaultPose_.push_back(std::move(v));
    }
  }
}

void Animator::Rebind() {
  if (controller.get() != setUpFor_) setUp();
  // The pose goes back before the default state is entered, so a property which that state does
  // not animate is not left where an earlier clip moved it.
  for (const PoseValue& v : defaultPose_) {
    GameObject* g = v.binding.target.get();
    if (!g) continue;
    Transform& t = g->transform();
    auto* sr = g->getComponent<SpriteRenderer>();
    switch (v.binding.property) {
      case AnimatedProperty::Position:
        t.setLocalPosition(xyz(v.value));
        break;
      case AnimatedProperty::Rotation:
        t.setLocalEulerAngles(xyz(v.value));
        break;
      case AnimatedProperty::Scale:
        t.setLocalScale(xyz(v.value));
        break;
      case AnimatedProperty::Color:
        if (sr) sr->color = v.value;
        break;
      case AnimatedProperty::Alpha:
        // The saved value is the renderer's whole colour, so its alpha is in a; a curve's alpha is
        // in r.
        if (sr) sr->color.a = v.value.a;
        break;
      case AnimatedProperty::Sprite:
        if (sr) sr->sprite = v.sprite;
        break;
      case AnimatedProperty::Active:
        g->setActive(v.flag);
        break;
      case AnimatedProperty::Enabled:
        for (Component* c : componentsNamed(*g, v.binding.component)) c->setEnabled(v.flag);
        break;
    }
  }
  // Objects may have been re-parented or renamed since: look the targets up again.
  bindings_.clear();
  params_.clear();
  if (!controller) return;
  for (auto& p : controller->parameters()) params_.push_back(p.defaultValue);
  // This only marks the state; its first pose and its events at time 0 come with the next
  // Update().
  if (controller->defaultState() >= 0) enterState(controller->defaultState());
}

void Animator::enterState(int index) {
  state_ = index;
  stateName_ = controller->states()[static_cast<size_t>(index)].name;
  time_ = 0;
  fresh_ = true;
  // Counts entries, because comparing state indices would miss a restart of the same state.
  ++entered_;
}

void Animator::Play(std::string_view stateName) {
  if (controller.get() != setUpFor_) setUp();
  int index = controller ? controller->stateIndex(stateName) : -1;
  // States are usually named after their clips; accept the clip's name as well.
  for (size_t i = 0; controller && index < 0 && i < controller->states().size(); ++i) {
    const auto& clip = controller->states()[i].clip;
    if (clip && clip->name() == stateName) index = static_cast<int>(i);
  }
  if (index < 0) {
    Log::warning("Animator on \"" + gameObject().name() + "\": no state \"" +
                 std::string(stateName) + "\"" + (controller ? "" : " (no controller)"));
    return;
  }
  enterState(index);
}

void Animator::setBool(std::string_view parameter, bool value) {
  if (controller.get() != setUpFor_) setUp();
  int index = controller ? controller->parameterIndex(parameter) : -1;
  if (index < 0) {
    Log::warning("Animator on \"" + gameObject().name() + "\": no parameter \"" +
                 std::string(parameter) + "\"");
    return;
  }
  // Read by checkTransitions() on the next Update(). Taking a transition does not reset it, so the
  // caller has to.
  params_[static_cast<size_t>(index)] = value;
}

bool Animator::getBool(std::string_view parameter) const {
  int index = controller ? controller->parameterIndex(parameter) : -1;
  if (index < 0) return false;
  auto i = static_cast<size_t>(index);
  // Before the animator woke (or right after its controller was swapped) the default holds.
  if (controller.get() != setUpFor_ || i >= params_.size())
    return controller->parameters()[i].defaultValue;
  return params_[i];
}

float Animator::clipTime(float time) const {
  const auto& clip = controller->states()[static_cast<size_t>(state_)].clip;
  if (!clip || clip->length() <= 0) return 0;
  float len = clip->length();
  if (!clip->loop()) return std::min(time, len);
  return std::fmod(time, len);
}

void Animator::applyPose(float time) {
  const auto& clip = controller->states()[static_cast<size_t>(state_)].clip;
  if (!clip) return;
  // A non-looping clip that reached its end shows its last frame, a looping one wraps.
  float t = clipTime(time);
  if (!clip->loop() && clip->length() > 0 && time >= clip->length()) t = clip->length();
  const auto& curves = clip->curves();
  const auto& bindings = bindingsFor(*clip);
  for (size_t i = 0; i < curves.size(); ++i) {
    GameObject* g = bindings[i].target.get();
    if (!g) continue;
    const AnimationCurve& c = curves[i];
    Transform& tr = g->transform();
    switch (c.property) {
      case AnimatedProperty::Position:
        tr.setLocalPosition(xyz(c.valueAt(t)));
        break;
      case AnimatedProperty::Rotation:
        tr.setLocalEulerAngles(xyz(c.valueAt(t)));
        break;
      case AnimatedProperty::Scale:
        tr.setLocalScale(xyz(c.valueAt(t)));
        break;
      case AnimatedProperty::Color:
        if (auto* sr = g->getComponent<SpriteRenderer>()) sr->color = c.valueAt(t);
        break;
      case AnimatedProperty::Alpha:
        if (auto* sr = g->getComponent<SpriteRenderer>()) sr->color.a = c.valueAt(t).r;
        break;
      case AnimatedProperty::Sprite:
        if (auto* sr = g->getComponent<SpriteRenderer>()) sr->sprite = c.keyAt(t).sprite;
        break;
      case AnimatedProperty::Active: {
        bool on = c.keyAt(t).flag;
        if (g->activeSelf() != on) g->setActive(on);
        break;
      }
      case AnimatedProperty::Enabled: {
        bool on = c.keyAt(t).flag;
        for (Component* comp : componentsNamed(*g, c.component))
          if (comp->enabled() != on) comp->setEnabled(on);
        break;
      }
    }
  }
}

void Animator::fireEvent(const AnimationEvent& e) {
  // A snapshot: a receiver may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (Component* c : gameObject().getComponents<Component>()) receivers.emplace_back(c);
  bool received = false;
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c) continue;
    const ComponentType* type = c->type();
    if (!type || !type->operation(e.operation)) continue;
    received = true;
    type->call(*c, e.operation, e.argument);
  }
  // insert() succeeds once per name, so a looping clip does not fill the log with the same
  // warning.
  if (!received && missingReceivers_.insert(e.operation).second)
    Log::warning("AnimationEvent '" + e.operation + "' has no receiver");
}

// Fires the events after from up to and including to; includeStart adds those at from itself. An
// event on a frame boundary thus fires once: one at 0.5 fires in the frame 0.4 to 0.5 and not in
// 0.5 to 0.6.
void Animator::fireEvents(float from, float to, bool includeStart) {
  const auto& clip = controller->states()[static_cast<size_t>(state_)].clip;
  if (!clip || clip->events().empty()) return;
  const uint64_t entry = entered_;
  // Stops the pass when an event changed the state or turned the animator off.
  auto stillHere = [&] { return entered_ == entry && isActiveAndEnabled(); };
  float len = clip->length();
  auto passed = [&](float t) { return (includeStart ? t >= from : t > from) && t <= to; };
  if (!clip->loop() || len <= 0) {
    // Clamped to the length, so once the end is passed a equals b and nothing fires again. An
    // event at the very end still fires on the frame that reaches it.
    float a = std::min(from, len), b = std::min(to, len);
    for (const auto& e : clip->events()) {
      if (!((includeStart ? e.time >= a : e.time > a) && e.time <= b)) continue;
      fireEvent(e);
      if (!stillHere()) return;
    }
    return;
  }
  // Cycle k starts at k * len. With len 1, an event at 0.25 and a frame from 0.9 to 2.3, cycles 0
  // to 2 are tried and the event fires at 1.25 and 2.25.
  int first = static_cast<int>(std::floor(from / len));
  int last = std::min(static_cast<int>(std::floor(to / len)), first + kMaxCyclesPerFrame);
  for (int k = first; k <= last; ++k) {
    for (const auto& e : clip->events()) {
      if (!passed(static_cast<float>(k) * len + e.time)) continue;
      fireEvent(e);
      if (!stillHere()) return;
    }
  }
}

void Animator::checkTransitions() {
  // List order is priority: the first transition that fits is taken, and the rest wait for a later
  // frame.
  for (const AnimatorTransition& t : controller->transitions()) {
    // A from below 0 fits any state except the target itself; without that exception, conditions
    // that keep holding would restart the target every frame.
    if (t.from >= 0 ? t.from != state_ : t.to == state_) continue;
    // An empty condition list counts as holding, so such a transition depends on its exit time
    // alone.
    bool holds = std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) {
      return params_[static_cast<size_t>(c.parameter)] == c.equals;
    });
    // The exit time is in clip lengths: 0.9 on a 2 s clip opens at 1.8 s. A state without a clip
    // reports 1, so it need not wait for exit times up to 1.
    if (!holds || (t.exitTime && normalizedTime() < *t.exitTime)) continue;
    enterState(t.to);
    // The events at time 0 are fired just below, so fresh_ is cleared to keep the next Update()
    // from firing them again. Applying the pose now saves one more frame of the old state.
    fresh_ = false;
    applyPose(0);
    fireEvents(0, 0, true);
    return;
  }
}

void Animator::Update() {
  if (controller.get() != setUpFor_) setUp();
  if (!controller || controller->states().empty()) return;
  if (state_ < 0) {
    if (controller->defaultState() < 0) return;
    enterState(controller->defaultState());
  }
  const AnimatorState& st = controller->states()[static_cast<size_t>(state_)];
  float from = time_;
  bool includeStart = fresh_;
  fresh_ = false;
  time_ += Time::deltaTime() * speed * st.speed;
  // The pose comes first, so a receiver of an event sees the objects where the clip has put them.
  applyPose(time_);
  const uint64_t entry = entered_;
  fireEvents(from, time_, includeStart);
  // A receiver may have played another state or turned the animator off; a transition checked now
  // would judge a state that has not had its first frame.
  if (entered_ != entry || !isActiveAndEnabled()) return;
  checkTransitions();
}

}  // namespace tt
