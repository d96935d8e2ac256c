/*
 * Adds up the seconds played in a day and leads to the rest screen once the chosen minutes are
 * spent. PlayTimeCounter drives it: endFrame hands the time of a playing frame to count() and then
 * asks restDue(), while started() makes the same check once per scene. The count lives in the
 * statics usedSeconds and day; load() fills them from the preferences and resets them on a new
 * day, so count, restDue and freeToday call it before using them. goingToRest stops the counting
 * until the next scene has loaded.
 */
#include "shell/play_time.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/names.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/prefs.h"
#include "platform/services/wall_clock.h"
#include "platform/time.h"
#include "shell/grown_ups_corner.h"

namespace {

constexpr const char* kMinutesKey = "PlayTimeMinutes";
constexpr const char* kDayKey = "PlayTimeDay";
constexpr const char* kUsedKey = "PlayTimeUsed";
constexpr const char* kFreeDayKey = "PlayTimeFreeDay";

int today() {
  return static_cast<int>(tt::WallClock::today());
}

bool onRestScreen() {
  tt::Engine* e = tt::Engine::currentOrNull();
  return e && e->activeScene().name() == scene::kRest;
}

// Counts the frames that are play, and opens the rest screen when the minutes are used up.
class PlayTimeCounter : public tt::Subsystem {
 public:
  void started() override {
    // A scene opened while the child should rest (a run's first scene, a --scene) gives way.
    if (!checkedScene_ && !onRestScreen() && PlayTime::restDue()) openRest();
    checkedScene_ = true;
  }

  void endFrame() override {
    // Nothing is counted during the fade; the rest screen opens at the first frame end at or after
    // restAt_.
    if (PlayTime::goingToRest) {
      if (tt::Time::realtimeSinceStartup() >= restAt_) openRest();
      return;
    }
    if (PlayTime::minutes() == 0 || onRestScreen()) return;
    if (GameManager::gamePaused || tt::Time::timeScale() == 0 || GrownUpsCorner::anyOpen) return;
    PlayTime::count(std::min(tt::Time::unscaledDeltaTime(), tt::Time::kMaximumDeltaTime));
    sinceSave_ += tt::Time::unscaledDeltaTime();
    if (sinceSave_ >= PlayTime::kSaveEvery) {
      sinceSave_ = 0;
      PlayTime::save();
    }
    if (PlayTime::restDue()) fadeToRest();
  }

  void sceneUnloading() override { PlayTime::save(); }
  void sceneLoaded() override {
    // If goingToRest stayed set, endFrame would go on opening the rest screen from the new scene
    // too.
    PlayTime::goingToRest = false;
    checkedScene_ = false;
  }
  void runEnding() override { PlayTime::save(); }

 private:
  // Covers the screen first, quietly, as any leave does.
  void fadeToRest() {
    tt::Log::info("Play time: the day's " + std::to_string(PlayTime::minutes()) +
                  " minutes are used up; time for a rest");
    PlayTime::save();
    // Set before the wait begins, so that the next endFrame waits for restAt_ and does not start a
    // second fade.
    PlayTime::goingToRest = true;
    SceneFlow::beginLeaving();
    // FadingSpeed is taken as the fade's length in seconds. Without a fader the wait stays 0 and
    // the rest screen opens at the next frame end.
    float wait = 0;
    if (ScreenFader* f = ScreenFader::instance.get()) {
      f->FadingDirection = 1;
      wait = f->FadingSpeed;
    }
    restAt_ = tt::Time::realtimeSinceStartup() + wait;
  }
  void openRest() {
    PlayTime::goingToRest = true;
    tt::Engine::current().loadScene(scene::kRest);
  }

  double restAt_ = 0;
  float sinceSave_ = 0;
  bool checkedScene_ = false;
};

}  // namespace

void PlayTime::addTo(tt::Engine& engine) {
  // A second counter would count each frame twice, so a repeated call adds nothing.
  if (!engine.subsystem<PlayTimeCounter>())
    engine.addSubsystem(std::make_unique<PlayTimeCounter>());
}

int PlayTime::minutes() {
  const int m = tt::Prefs::getInt(kMinutesKey, 0);
  return std::find(kChoices.begin(), kChoices.end(), m) != kChoices.end() ? m : 0;
}

void PlayTime::setMinutes(int m) {
  // A value that is not among the choices, such as 20, is stored as 0, which turns the limit off.
  if (std::find(kChoices.begin(), kChoices.end(), m) == kChoices.end()) m = 0;
  tt::Prefs::setInt(kMinutesKey, m);
  tt::Log::info("Play time: " + (m ? std::to_string(m) + " minutes a day" : std::string("off")));
}

void PlayTime::load() {
  const int now = today();
  // Only the first call reads the stored count; later the one in memory is newer. The clamp keeps
  // a damaged value between 0 and the 86,400 seconds of a day.
  if (day < 0) {
    day = tt::Prefs::getInt(kDayKey, now);
    const int stored = tt::Prefs::getInt(kUsedKey, 0);
    usedSeconds = static_cast<float>(std::clamp(stored, 0, 24 * 60 * 60));
  }
  if (day != now) {
    day = now;
    usedSeconds = 0;
  }
}

void PlayTime::save() {
  // Before the first load() there is nothing to keep, and writing would replace the stored count
  // with 0.
  if (day < 0) return;
  tt::Prefs::setInts({{kDayKey, day}, {kUsedKey, static_cast<int>(std::floor(usedSeconds))}});
}

void PlayTime::count(float seconds) {
  // Comes first, so that after midnight the seconds are added to the new day's 0 and not to
  // yesterday's total.
  load();
  usedSeconds += std::max(0.0f, seconds);
}

bool PlayTime::restDue() {
  const int m = minutes();
  if (m == 0) return false;
  load();
  // load() has just set day to today, so a day freed earlier no longer matches.
  if (tt::Prefs::getInt(kFreeDayKey, -1) == day) return false;
  // With 15 minutes the rest is due from 900 seconds on.
  return usedSeconds >= m * 60.0f;
}

void PlayTime::freeToday() {
  load();
  tt::Prefs::setInt(kFreeDayKey, day);
  tt::Log::info("Play time: a grown-up lets the child play on today");
}

static const tt::Registration<PlayTime> kType("PlayTime", [](tt::ComponentTable<PlayTime>& t) {
  // A value set here while day is still -1 is lost, because the first load() replaces it with the
  // stored count.
  t.staticState("usedSeconds", &PlayTime::usedSeconds);
  t.staticState("day", &PlayTime::day);
  t.staticState("goingToRest", &PlayTime::goingToRest);
});
