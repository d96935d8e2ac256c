#include "stage/demo_hand.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

bool onScreen(const tt::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  if (const auto* collider = g->getComponent<tt::Collider2D>())
    if (!collider->enabled()) return false;
  const tt::Vec3 s = g->transform().lossyScale();
  return s.x != 0 && s.y != 0;
}

// One round of the demonstration, in seconds: press, carry, let go, a breath.
constexpr float kPress = 0.35f, kRelease = 0.35f, kGap = 0.6f;

}  // namespace

int DemoHand::route() const {
  const size_t n = std::min({whenShown.size(), from.size(), to.size()});
  for (size_t i = 0; i < n; ++i)
    if (onScreen(whenShown[i].get()) && from[i] && to[i]) return static_cast<int>(i);
  return -1;
}

tt::Vec2 DemoHand::screenPoint(tt::GameObject* g) {
  if (auto* rect = g->getComponent<tt::RectTransform>()) return rect->screenRect().center();
  if (tt::Camera* camera = tt::Camera::main())
    return camera->WorldToScreenPoint(g->transform().position()).xy();
  return {};
}

void DemoHand::Start() {
  hide();
}

void DemoHand::hide() {
  shown = -1;
  if (auto* image = gameObject().getComponent<tt::Image>()) image->setEnabled(false);
}

void DemoHand::Update() {
  const bool touched = tt::Input::touchCount() > 0 || tt::Input::GetMouseButton(0);
  if (touched || GameManager::gamePaused || SceneFlow::leaving()) {
    idle = 0;
    hide();
    return;
  }
  idle += tt::Time::unscaledDeltaTime();
  const int i = idle >= idleSeconds ? route() : -1;
  auto* image = gameObject().getComponent<tt::Image>();
  auto* rect = gameObject().getComponent<tt::RectTransform>();
  if (i < 0 || !image || !rect || !image->canvas()) {
    hide();
    return;
  }
  if (i != shown) idle = idleSeconds;  // a new move starts from its beginning
  shown = i;
  const auto at = static_cast<size_t>(i);
  const bool tap = from[at].get() == to[at].get();
  const float carry = tap ? 0 : moveSeconds;
  const float t = std::fmod(idle - idleSeconds, kPress + carry + kRelease + kGap);
  const tt::Vec2 a = screenPoint(from[at].get()), b = screenPoint(to[at].get());
  float along = 0, press = 0;
  if (t < kPress) {
    press = t / kPress;
  } else if (t < kPress + carry) {
    const float u = (t - kPress) / carry;
    along = u * u * (3 - 2 * u);  // eased
    press = 1;
  } else if (t < kPress + carry + kRelease) {
    along = 1;
    press = 1 - (t - kPress - carry) / kRelease;
  } else {
    image->setEnabled(false);  // the breath between two rounds
    return;
  }
  image->setEnabled(true);
  const tt::Vec2 p = a + (b - a) * along;
  const float scale = image->canvas()->scaleFactor();
  if (scale > 0) rect->anchoredPosition = p / scale;
  const float size = 1 - 0.15f * press;  // the hand presses in
  gameObject().transform().setLocalScale({size, size, 1});
}

static const tt::Registration<DemoHand> kType("DemoHand", [](tt::ComponentTable<DemoHand>& t) {
  t.setting("whenShown", &DemoHand::whenShown);
  t.setting("from", &DemoHand::from);
  t.setting("to", &DemoHand::to);
  t.setting("idleSeconds", &DemoHand::idleSeconds);
  t.setting("moveSeconds", &DemoHand::moveSeconds);
  t.state("idle", &DemoHand::idle);
  t.state("shown", &DemoHand::shown);
});
