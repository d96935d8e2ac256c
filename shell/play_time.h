// Play time: a grown-up may give the child 15, 30 or 60 minutes a day (or no limit, the
// start). When the day's minutes are used up, the calm rest screen ("Rest", rest_screen.h)
// takes over until the next day, or until a grown-up passes the gate there.
//
// Rules:
// - Only play counts: real time while a scene runs, but not while the game is paused (the
//   settings open, time scale 0), in the grown-ups' corner, on the rest screen, nor while the
//   app is away (a frame counts at most Time::kMaximumDeltaTime, so the long frame after a
//   return from the background adds almost nothing).
// - Kept in the preferences: "PlayTimeMinutes" (0 off, 15, 30 or 60; anything else reads as
//   off), "PlayTimeDay" (the day the count belongs to, WallClock::today()), "PlayTimeUsed"
//   (seconds played that day) and "PlayTimeFreeDay" (a day on which a grown-up lifted the
//   rest). A new day counts from 0. The count is written every kSaveEvery seconds of play,
//   when a scene is left and when the run ends.
// - When the minutes are used up (and the day is not freed) the screen fades out and "Rest"
//   opens directly, without the loading screen (so without an advert). A run or a scene that
//   starts then opens "Rest" at once.
// - Main thread only. The counting is a subsystem of the engine (addTo).
#pragma once

#include <array>

#include "platform/component.h"

namespace tt {
class Engine;
}

// A component type only for its class-level state (the registration makes it settable from
// a runner's timeline: "PlayTime.usedSeconds"); no scene carries it.
class PlayTime : public tt::Component {
 public:
  static constexpr std::array<int, 4> kChoices = {0, 15, 30, 60};
  static constexpr float kSaveEvery = 15;

  static inline float usedSeconds = 0;  // played on `day`
  static inline int day = -1;           // the day of usedSeconds; -1 until read
  static inline bool goingToRest = false;

  // Adds the counting to the engine.
  static void addTo(tt::Engine& engine);

  // The day's minutes (0: no limit).
  static int minutes();
  static void setMinutes(int minutes);
  // Whether the rest screen is due now.
  static bool restDue();
  // A grown-up lets the child play on today.
  static void freeToday();
  // Reads the count from the preferences (a new day starts from 0); and writes it.
  static void load();
  static void save();
  // Adds `seconds` of play (the subsystem does it every frame that counts).
  static void count(float seconds);
};
