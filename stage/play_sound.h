// Cleaning sounds of a dirty spot: the right tool touching it starts the matching loop.
#pragma once

#include <memory>

#include "platform/component.h"

namespace tt {
class AudioClip;
}

class playSound : public tt::Component {
 public:
  std::shared_ptr<tt::AudioClip> mopping;
  std::shared_ptr<tt::AudioClip> brushing;
  std::shared_ptr<tt::AudioClip> sponging;
  bool doOnce = false;  // one loop per contact

  void Start() override;
  void OnTriggerEnter2D(tt::Collider2D& other) override;
  void OnTriggerExit2D(tt::Collider2D& other) override;
};
