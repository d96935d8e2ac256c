// The consent dialog: asks a parent once whether adverts may be personalised, stores the
// answer under "ConsentSet" (1 yes, 0 no) and starts the ad layer. Only this dialog writes
// the answer; until it is given adverts are not personalised.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class ConcentAndPolicy : public tt::Component {
 public:
  tt::Ref<tt::GameObject> consentPanel;
  tt::Ref<tt::GameObject> privacyPanel;

  // "ConsentSet" is stored and 1.
  static bool personalisedAdsAllowed();

  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();

  void Start() override;
};
