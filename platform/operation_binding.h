// A call of a named operation on a component, stored in scene data: UI button clicks,
// slider changes and animation events are lists of these.
//
// Scene data form: {"target": "Canvas/Panel#SettingsPanel", "operation": "Open",
//                   "argument": 3}   (argument optional: int, float, bool or text)
// "target" is an object path, "#", and the component's registered type name; without the
// "#Type" part the first registered component on the object that has the operation is used.
#pragma once

#include <string>
#include <vector>

#include "platform/component_type.h"

namespace tt {

struct OperationBinding {
  Ref<Component> target;
  std::string operation;
  OpArg argument;

  // Calls the operation; a missing target or operation is logged and skipped.
  void invoke() const;
  // Calls it with the argument given by the caller instead of the stored one (sliders).
  void invokeWith(const OpArg& arg) const;
};

void invokeAll(const std::vector<OperationBinding>& bindings);

template <>
struct FieldCodec<OperationBinding> {
  static const char* typeName() { return "operation binding"; }
  static void load(OperationBinding& v, const Json& j, LoadContext& ctx);
  static Json save(const OperationBinding& v, const DumpContext& d);
};

}  // namespace tt
