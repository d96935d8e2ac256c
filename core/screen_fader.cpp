/*
 * Draws a coloured rectangle over the whole screen and moves its opacity one step on each GUI
 * pass. Awake publishes the component as instance, through which a leaving scene sets
 * FadingDirection; OnGUI then does the rest without further calls.
 */
#include "core/screen_fader.h"

#include "platform/component_type.h"
#include "platform/render/gui.h"
#include "platform/render/screen.h"
#include "platform/time.h"

void ScreenFader::Awake() {
  instance = this;
}

void ScreenFader::sceneLoaded(int direction) {
  FadingDirection = direction;
}

void ScreenFader::OnGUI() {
  // With the defaults, two passes a frame at 0.8 add up to 1.6 per second, so covering takes about
  // 0.63 s, within the 0.8 s that callers wait. The clamp lets the direction stay set after the
  // end is reached.
  a = tt::clamp01(a + FadingDirection * FadingSpeed * tt::Time::unscaledDeltaTime());
  if (a <= 0) return;
  tt::Gui::depth = Depth;
  tt::Color c = FadingColor;
  c.a = a;
  tt::Gui::drawTexture(
      tt::Rect{{0, 0},
               {static_cast<float>(tt::Screen::width()), static_cast<float>(tt::Screen::height())}},
      nullptr, c);
}

static const tt::Registration<ScreenFader> kType(
    "ScreenFader", [](tt::ComponentTable<ScreenFader>& t) {
      t.setting("FadingColor", &ScreenFader::FadingColor,
                "the colour that covers the screen between scenes", "r, g, b, a each 0..1");
      t.setting("FadingSpeed", &ScreenFader::FadingSpeed, "how fast the cover comes and goes",
                "opacity per second");
      t.setting("a", &ScreenFader::a, "the cover's opacity at start", "0..1");
      t.setting("Depth", &ScreenFader::Depth, "drawing depth of the cover: lower is drawn on top",
                "any int");
      t.setting("FadingDirection", &ScreenFader::FadingDirection,
                "-1 clears the screen, 1 covers it, 0 holds", "-1, 0, 1");
      t.perRun("instance", &ScreenFader::instance);
      t.op("sceneLoaded", &ScreenFader::sceneLoaded);
    });
