// A button: a press and a release over it, while usable, is a click.
//
// A click raises onClick (code subscribes: button->onClick.add(this, "open", [..]{..})) and
// then calls every onClickCalls binding from scene data. A button that is not usable does
// nothing.
#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/operation_binding.h"
#include "platform/ui/selectable.h"

namespace tt {

class Button : public Selectable {
 public:
  Event<> onClick;                             // runtime subscribers
  std::vector<OperationBinding> onClickCalls;  // "onClickCalls": scene-data bindings

  // Raises the click as if the button was pressed and released (when usable).
  void Press();

  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace tt
