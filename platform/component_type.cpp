/*
 * Keeps a table of component classes, found by name or by C++ type, and calls their operations by
 * name with loosely typed arguments. add() creates an entry, and the setters give it a base name
 * and a factory. The first query of its fields, operations or events merges in the base's entries
 * through resolveBase(), so bases must be registered before that query. call() then looks up the
 * operation, converts the argument and runs it.
 */
#include "platform/component_type.h"

#include <cstdlib>

#include "platform/game_object.h"
#include "platform/log.h"

namespace tt {

ComponentRegistry& ComponentRegistry::get() {
  // Built on first use, so registration from static initialisers works whatever order they run in.
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::add(std::string name, std::type_index t) {
  auto type = std::make_unique<ComponentType>();
  type->name_ = name;
  type->cppType_ = t;
  // Taken before the move empties `type`. The object stays at its heap address when the map grows,
  // so this pointer and the returned reference remain valid.
  ComponentType* raw = type.get();
  byName_[std::move(name)] = std::move(type);
  byType_[t] = raw;
  return *raw;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(const std::type_info& t) const {
  auto it = byType_.find(std::type_index(t));
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
  std::vector<const ComponentType*> out;
  for (auto& [n, t] : byName_) out.push_back(t.get());
  return out;
}

void setComponentTypeBase(ComponentType& t, std::string base) {
  t.baseName_ = std::move(base);
}
void setComponentTypeFactory(ComponentType& t, std::function<std::unique_ptr<Component>()> f) {
  t.factory_ = std::move(f);
}

void ComponentType::resolveBase() const {
  if (baseResolved_) return;
  // Set before any work, so the merge runs once, an unknown base is logged once, and a chain of
  // bases that loops back ends instead of recursing forever.
  baseResolved_ = true;
  if (baseName_.empty()) return;
  const ComponentType* base = ComponentRegistry::get().find(baseName_);
  if (!base) {
    Log::error("Component " + name_ + " names an unknown base " + baseName_);
    return;
  }
  // The base's entries come first; an entry of the derived class with the same name wins.
  std::vector<FieldInfo> fields;
  // Calling base->fields() resolves the base first, so entries from its own bases arrive too. With
  // base fields a, b and own fields b, c the result is a, b, c, where b is the derived one.
  for (const FieldInfo& f : base->fields())
    if (!std::any_of(fields_.begin(), fields_.end(), [&](auto& d) { return d.name == f.name; }))
      fields.push_back(f);
  fields.insert(fields.end(), fields_.begin(), fields_.end());
  fields_ = std::move(fields);
  std::vector<OperationInfo> ops;
  for (const OperationInfo& o : base->operations())
    if (!std::any_of(ops_.begin(), ops_.end(), [&](auto& d) { return d.name == o.name; }))
      ops.push_back(o);
  ops.insert(ops.end(), ops_.begin(), ops_.end());
  ops_ = std::move(ops);
  std::vector<EventInfo> events;
  for (const EventInfo& e : base->events())
    if (!std::any_of(events_.begin(), events_.end(), [&](auto& d) { return d.name == e.name; }))
      events.push_back(e);
  events.insert(events.end(), events_.begin(), events_.end());
  events_ = std::move(events);
}

const std::vector<FieldInfo>& ComponentType::fields() const {
  resolveBase();
  return fields_;
}
const std::vector<OperationInfo>& ComponentType::operations() const {
  resolveBase();
  return ops_;
}
const std::vector<EventInfo>& ComponentType::events() const {
  resolveBase();
  return events_;
}

const FieldInfo* ComponentType::field(std::string_view n) const {
  for (const FieldInfo& f : fields())
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
  for (const OperationInfo& o : operations())
    if (o.name == n) return &o;
  return nullptr;
}

// Converts an argument to the kind an operation takes; false when it cannot.
static bool convert(const OpArg& in, OpArgKind kind, OpArg& out) {
  auto asDouble = [&](double& d) {
    if (auto* i = std::get_if<int>(&in)) return d = *i, true;
    if (auto* f = std::get_if<float>(&in)) return d = *f, true;
    if (auto* b = std::get_if<bool>(&in)) return d = *b ? 1 : 0, true;
    if (auto* s = std::get_if<std::string>(&in)) {
      char* end = nullptr;
      d = std::strtod(s->c_str(), &end);
      // The whole text must be a number: "2.5" passes, while "2x" and the empty string are
      // refused.
      return end && *end == '\0' && !s->empty();
    }
    return false;
  };
  double d = 0;
  switch (kind) {
    case OpArgKind::None:
      out = std::monostate{};
      return true;
    case OpArgKind::Int:
      if (!asDouble(d)) return false;
      // The cast drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2.
      out = static_cast<int>(d);
      return true;
    case OpArgKind::Float:
      if (!asDouble(d)) return false;
      out = static_cast<float>(d);
      return true;
    case OpArgKind::Bool:
      if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
      if (!asDouble(d)) return false;
      // Text is read as a number here, so "0" gives false and "1" true, but the word "true" is
      // refused.
      out = d != 0;
      return true;
    case OpArgKind::Text:
      if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
      if (auto* i = std::get_if<int>(&in)) return out = std::to_string(*i), true;
      // A missing argument becomes an empty string; float and bool values are refused.
      if (std::holds_alternative<std::monostate>(in)) return out = std::string(), true;
      return false;
  }
  return false;
}

bool ComponentType::call(Component& c, std::string_view opName, const OpArg& arg) const {
  const OperationInfo* op = operation(opName);
  if (!op) {
    Log::error(name_ + " on \"" + c.gameObject().name() + "\" has no operation \"" +
               std::string(opName) + "\"");
    return false;
  }
  OpArg converted;
  if (!convert(arg, op->argKind, converted)) {
    Log::error("Operation " + name_ + "." + op->name + " got an argument of the wrong kind");
    return false;
  }
  // The operation gets the converted value, so it can rely on the declared kind. The true returned
  // afterwards means that it was called, not that it achieved anything.
  op->call(c, converted);
  return true;
}

}  // namespace tt
