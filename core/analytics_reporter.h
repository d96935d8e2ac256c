// Turns a scene, an event and an optional text into one custom analytics event. The enum
// members' names are what is sent, so they are spelled exactly as the dashboards expect.
#pragma once

#include <array>
#include <string>

#include "platform/field_codec.h"

enum class analyticsScenes : int { MainMenu = 0, LevelsSelection, GamePlay, MiniGame, Loading };

enum class analyticsGameEvents : int {
  EnterInGame = 0,
  PlayButtonClicked,
  LevelsSelected,
  LevelFailed,
  LevelCompleted,
  PauseClicked,
  ResumedFromPause,
  GameScene,
  ReturnToMenuFromPause,
  LevelRestarted,
  NextLevelClicked,
  MovedToMainMenuFromLevelFail,
  MovedToMainMenuFromLevelComplete,
  QuitedGame,
  GamePlayStartWithLevel,
  LevelSelectionStart,
  ReturnToSelectionFromPause,
  RateUs,
  MinigameButtonPressed,
};

enum class analyticsAdsEvents : int {
  Banner = 0,
  Interstitial,
  RewardedAdShown,
  RewardGiven,
  LoadingStarted,
  RewardedAdFailed,
};

template <>
struct tt::EnumNames<analyticsScenes> {
  static constexpr std::array<const char*, 5> names{"MainMenu", "LevelsSelection", "GamePlay",
                                                    "MiniGame", "Loading"};
};
template <>
struct tt::EnumNames<analyticsGameEvents> {
  static constexpr std::array<const char*, 19> names{"EnterInGame",
                                                     "PlayButtonClicked",
                                                     "LevelsSelected",
                                                     "LevelFailed",
                                                     "LevelCompleted",
                                                     "PauseClicked",
                                                     "ResumedFromPause",
                                                     "GameScene",
                                                     "ReturnToMenuFromPause",
                                                     "LevelRestarted",
                                                     "NextLevelClicked",
                                                     "MovedToMainMenuFromLevelFail",
                                                     "MovedToMainMenuFromLevelComplete",
                                                     "QuitedGame",
                                                     "GamePlayStartWithLevel",
                                                     "LevelSelectionStart",
                                                     "ReturnToSelectionFromPause",
                                                     "RateUs",
                                                     "MinigameButtonPressed"};
};
template <>
struct tt::EnumNames<analyticsAdsEvents> {
  static constexpr std::array<const char*, 6> names{"Banner",          "Interstitial",
                                                    "RewardedAdShown", "RewardGiven",
                                                    "LoadingStarted",  "RewardedAdFailed"};
};

// The member names as sent ("GamePlay", "GameScene", "Interstitial").
const char* nameOf(analyticsScenes v);
const char* nameOf(analyticsGameEvents v);
const char* nameOf(analyticsAdsEvents v);

class AnalyticsReporter {
 public:
  // One event named after the scene, with the single parameter eventType = parametersRequired.
  static void EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                          const std::string& parametersRequired);
  // The same with the value "None" and no log line.
  static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);
  // An ads event: the parameter's value is always "None"; abc is not sent.
  static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                             const std::string& abc);
};
