// The dart board on a location's wall: tapped, it opens the darts game and remembers the
// location as the scene to come back to. A second tap while the board is already leaving
// changes nothing (one advert count, one load).
#pragma once

#include "core/tap_activity.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class GameObject;
}

class DartSceneLoaded : public TapActivity {
 public:
  tt::Ref<tt::GameObject> settingBtn;  // the location's settings button, hidden on leaving
  bool leaving = false;                // state: the darts scene is on its way

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kDartBoard; }
  bool leavesScene() const override { return true; }

 private:
  tt::Sequence GoBack();
};
