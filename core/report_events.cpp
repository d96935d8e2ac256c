/*
 * Turns button presses and level outcomes into analytics reports, each with a fixed scene and
 * event. LevelClicked keeps the number it is given in levelNo, and the gameplay reports, which
 * take no argument, send that number as text. LevelClicked therefore has to run first, on the same
 * component, for those reports to name the chosen level. The registration at the end makes the
 * methods available by name for binding.
 */
#include "core/report_events.h"

#include <string>

#include "core/analytics_reporter.h"
#include "platform/component_type.h"

void ReportEvents::PlayClicked() {
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
}

void ReportEvents::LevelClicked(int levelNoSelected) {
  // Stored before reporting, so this event and the later ones agree: LevelClicked(3) sends "3",
  // and so does a PauseClicked after it.
  levelNo = levelNoSelected;
  AnalyticsReporter::EventReport(analyticsScenes::LevelsSelection,
                                 analyticsGameEvents::LevelsSelected, std::to_string(levelNo));
}

void ReportEvents::PauseClicked() {
  // If no level was clicked on this component, the number sent is the one levelNo started with: 0,
  // or the value of its setting.
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::PauseClicked,
                                 std::to_string(levelNo));
}

void ReportEvents::ResumeClicked() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::ResumedFromPause,
                                 std::to_string(levelNo));
}

void ReportEvents::Levelfailed() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelFailed,
                                 std::to_string(levelNo));
}

void ReportEvents::LevelCleared() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                 std::to_string(levelNo));
}

void ReportEvents::GameplayStarted() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay,
                                 analyticsGameEvents::GamePlayStartWithLevel,
                                 std::to_string(levelNo));
}

void ReportEvents::GameQuited() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::QuitedGame,
                                 std::to_string(levelNo));
}

static const tt::Registration<ReportEvents> kType(
    "ReportEvents", [](tt::ComponentTable<ReportEvents>& t) {
      t.setting("levelNo", &ReportEvents::levelNo, "the level last reported as clicked", "any int");
      // Bindings refer to these strings, so they have to stay the same even if a method is
      // renamed.
      t.op("PlayClicked", &ReportEvents::PlayClicked);
      t.op("LevelClicked", &ReportEvents::LevelClicked);
      t.op("PauseClicked", &ReportEvents::PauseClicked);
      t.op("ResumeClicked", &ReportEvents::ResumeClicked);
      t.op("Levelfailed", &ReportEvents::Levelfailed);
      t.op("LevelCleared", &ReportEvents::LevelCleared);
      t.op("GameplayStarted", &ReportEvents::GameplayStarted);
      t.op("GameQuited", &ReportEvents::GameQuited);
    });
