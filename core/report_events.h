// Fixed analytics reports as parameterless operations that UI controls can be bound to.
#pragma once

#include "platform/component.h"

class ReportEvents : public tt::Component {
 public:
  int levelNo = 0;  // the level last passed to LevelClicked

  void PlayClicked();
  void LevelClicked(int levelNoSelected);
  void PauseClicked();
  void ResumeClicked();
  void Levelfailed();
  void LevelCleared();
  void GameplayStarted();
  void GameQuited();
};
