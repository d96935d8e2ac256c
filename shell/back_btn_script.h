// The back button of a play location: back to the selection screen through the loading
// screen, counting one scene change towards the next advert.
#pragma once

#include "platform/component.h"

class BackBtnScript : public tt::Component {
 public:
  void BackBtn();
};
