// The global game state (class-level fields that live for the whole run and survive scene
// loads) and the one decision the scene's GameManager takes: when a full-screen advert is due.
//
// Each field's start value is written once, here; tt::RunState::reset() puts them all back
// (a new field is added to the registration table in game_manager.cpp with staticState).
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

class GameManager : public tt::Component {
 public:
  // The scene's game manager (the last one created wins).
  static inline tt::Ref<GameManager> instance;

  static inline bool showAds = false;        // an interstitial is due at the next loading screen
  static inline bool showAdsOnHome = false;  // due because the player went home from settings
  static inline bool rateUsActive = false;
  static inline bool animationComplete = false;
  static inline bool mobAdsInitialized = false;
  static inline bool showBanner = false;
  static inline bool gamePaused = false;  // settings panel or rate-us prompt open
  static inline bool showPopUp = true;
  static inline bool skip = true;
  static inline bool isBannerHide = false;
  static inline bool doOnce = false;
  static inline bool enableTouchCondition = true;
  static inline bool isDoorOpened = false;
  static inline float tempMusicValue = 1.0f;
  static inline float cameraAspect = 4.0f / 3.0f;
  static inline float defaultCameraAspect = 0.0f;
  static inline float gameSpeed = 0.5f;  // the standard tween duration of minigames, seconds
  static inline float bgMusicVolume = 1.0f;
  static inline int sortingOrder = 16;
  static inline float reductionOffset = 0.1f;
  static inline float addOffset = 0.4f;
  static inline bool musicState = true;
  static inline bool soundState = true;
  static inline float musicValue = 1.0f;
  static inline float soundValue = 1.0f;
  static inline bool disableVibration = false;
  static inline std::string minigameName;
  static inline std::string dishName;
  static inline int buttonIndex = 0;
  static inline int sceneToReturnTo = 0;
  static inline std::string currentSceneToReturnTo;
  static inline bool sceneRepeated = false;
  static inline int coins = 0;
  static inline bool miniGameComplete = false;
  static inline bool miniGameCompleteFromDropDownMenu = false;
  static inline bool cameFromDropDownMenu = false;
  static inline bool cameFromSelectionScene = false;
  static inline bool cameFromMainMenuScene = false;
  static inline float restingTime = 5.0f;
  static inline bool minigameOfNewButtonPressed = false;
  static inline tt::Vec3 cameraPreviousPosition{0, 0, 0};
  static inline bool foodMinigamePlayed = false;
  static inline bool firstTimeLetter = false;
  static inline int letterCount = 0;
  static inline int numberOfScenes = 6;
  static inline std::vector<bool> sceneArray;
  static inline bool isInitialized = false;
  // Cleared while a menu panel is open; the back key itself follows its scene's ways back
  // (shell/back_key.h).
  static inline bool stopEscacpe = false;
  static inline bool homeBtn = false;
  static inline int sceneCounter = 0;     // scene changes since the last advert decision
  static inline int maxSceneCounter = 2;  // counter value at which the next decision is taken
  static inline int mapSelected = 0;

  // Counts a scene change; every third one decides from reachability whether an advert is due.
  void ShowAdsOnScene();

  void Awake() override;
};
