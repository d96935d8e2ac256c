// A dispenser: every tap hands out the next of the items it holds (a coffee machine button
// is one), optionally straight into the child's finger.
#pragma once

#include <memory>
#include <vector>

#include "core/tap_activity.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
}

class ObjectGenerator : public TapActivity {
 public:
  std::vector<tt::Ref<tt::GameObject>> arrayOfObjectsHolding;  // each carries an Interactable
  bool isObjectToHideAutoAtStart = false;
  int currentIndexToActive = 0;
  tt::Ref<tt::GameObject> instantiationPoint;  // its transform is where items appear
  bool isGenerateInfinite = true;
  bool isObjectPickWhenClick = false;
  std::shared_ptr<tt::AudioClip> tappingSound;

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kObjectGenerator; }
  // Re-arms the tap area after a hand-out.
  void ResetObject();

  void Start() override;

 private:
  // How near the dispenser (or its chute) a toy still counts as at the dispenser: dropped
  // there untaken, or sent home into it.
  static constexpr float kAtHandDistance = 1.0f;
  // The first toy from `from` on, going round, that is still at the dispenser; -1 when none.
  int nextAtHand(int from) const;
};
