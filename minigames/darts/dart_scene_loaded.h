// The dart board on a location's wall: tapped, it opens the darts game and remembers the
// location as the scene to come back to. A second tap while the board is already leaving
// changes nothing (one advert count, one load).
#pragma once

#include "platform/ref.h"
#include "platform/sequence.h"
#include "stage/tap_activity.h"

namespace tt {
class GameObject;
}

class DartSceneLoaded : public tt::TapActivity {
 public:
  tt::Ref<tt::GameObject> settingBtn;  // the location's settings button, hidden on leaving
  bool leaving = false;                // state: the darts scene is on its way

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kDartBoard; }

 private:
  tt::Sequence GoBack();
};
