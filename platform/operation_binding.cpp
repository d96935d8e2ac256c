/*
 * Loads, saves and runs stored calls of named component operations. Loading resolves the target to
 * a live component and checks the operation at once, so a bad binding fails with LoadError while
 * the data is read. Invoking later goes through the component's registered type.
 */
#include "platform/operation_binding.h"

#include "platform/game_object.h"
#include "platform/log.h"

namespace tt {

void OperationBinding::invoke() const {
  invokeWith(argument);
}

void OperationBinding::invokeWith(const OpArg& arg) const {
  Component* c = target.get();
  // The target can be gone by the time of the call; that is logged and the call dropped, so the
  // other bindings in a list still run.
  if (!c) {
    Log::warning("A bound call of \"" + operation + "\" has no target any more");
    return;
  }
  if (const ComponentType* t = c->type()) t->call(*c, operation, arg);
}

void invokeAll(const std::vector<OperationBinding>& bindings) {
  // A call may change the list (a button that rebinds itself): go over a copy.
  auto copy = bindings;
  for (const auto& b : copy) b.invoke();
}

static OpArg argumentOf(const Json& j) {
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  // Tested before is_number, which is true for integers too: 3 stays an int, 3.0 becomes a float.
  if (j.is_number_integer()) return static_cast<int>(j.get<long long>());
  if (j.is_number()) return jsonFloat(j);
  if (j.is_string()) return j.get<std::string>();
  throw LoadError("an operation argument must be an int, float, bool or text");
}

void FieldCodec<OperationBinding>::load(OperationBinding& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("operation") ||
      !j["target"].is_string() || !j["operation"].is_string())
    throw LoadError("an operation binding needs \"target\" and \"operation\" texts");
  std::string target = j["target"].get<std::string>();
  std::string typeName;
  // The type name is cut out before target is shortened to the path.
  if (auto hash = target.find('#'); hash != std::string::npos) {
    typeName = target.substr(hash + 1);
    target = target.substr(0, hash);
  }
  GameObject* g = ctx.resolveObject(Json(target));
  std::string op = j["operation"].get<std::string>();
  Component* found = nullptr;
  for (auto& c : g->components()) {
    const ComponentType* t = c->type();
    if (!t) continue;
    // A given type name alone decides the match, and the operation is checked after the loop.
    // Without one, having the operation is what selects the component.
    if (!typeName.empty() ? t->name() == typeName : t->operation(op) != nullptr) {
      found = c.get();
      break;
    }
  }
  if (!found)
    throw LoadError("\"" + target + "\" has no " + (typeName.empty() ? "component" : typeName) +
                    " with the operation \"" + op + "\"");
  if (!found->type()->operation(op)) throw LoadError(typeName + " has no operation \"" + op + "\"");
  v.target = found;
  v.operation = op;
  v.argument = j.contains("argument") ? argumentOf(j["argument"]) : OpArg{};
}

Json FieldCodec<OperationBinding>::save(const OperationBinding& v, const DumpContext& d) {
  Json j;
  j["target"] = d.pathOf(v.target.get());
  j["operation"] = v.operation;
  std::visit(
      [&](auto&& a) {
        using A = std::decay_t<decltype(a)>;
        // An empty argument writes no key, matching the optional "argument" on load.
        if constexpr (!std::is_same_v<A, std::monostate>) j["argument"] = a;
      },
      v.argument);
  return j;
}

}  // namespace tt
