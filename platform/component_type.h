// The component registry: one table per component class with its settings, its state fields
// and its named operations. Scene loading, template copies, state dumps, delayed calls, UI
// button bindings and animation events all read this one table.
//
// Declare a table once, beside the class, in its .cpp file:
//
//   static const tt::Registration<Lamp> kLampType("Lamp", [](tt::ComponentTable<Lamp>& t) {
//     t.setting("onSprite", &Lamp::onSprite,      // read from scene data, default = the
//               "the picture while it is on");    //   member's initial value; a line that
//     t.setting("brightness", &Lamp::brightness,  //   says what it does, and its unit or
//               "how bright it shines", "0..1");  //   range where it has one
//     t.state("isOn", &Lamp::isOn);               // written to dumps, never loaded
//     t.op("Toggle", &Lamp::Toggle);              // void(), void(int), void(float),
//     t.op("SetLevel", &Lamp::SetLevel);          //   void(bool) or void(std::string)
//     t.event("OnLit", &Lamp::OnLit);             // an Event<...> member, seen by traces
//   });
//
// A derived class names its base's table ("CharacterManager" with base "Interactable") and
// gets all of its entries first. Settings types: bool, int, float, std::string, Vec2, Vec3,
// Color, registered enums, Ref<GameObject>, Ref<Transform-owner>, Ref<AnyComponent>, asset
// pointers (std::shared_ptr<Sprite> ...), and std::vector of any of these.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/field_codec.h"
#include "platform/json.h"
#include "platform/run_state.h"
#include "platform/transform.h"

namespace tt {

// The argument of a named operation.
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class OpArgKind { None, Int, Float, Bool, Text };

struct FieldInfo {
  std::string name;
  std::string typeName;
  bool isSetting = true;    // false: state, written to dumps but never loaded
  bool isStatic = false;    // a class-level field: one value, not one per component
  Json defaultValue;        // as written by a freshly made component
  std::string description;  // settings: what it does, in one line, for level designers
  std::string unit;         // settings: its unit or range ("world units", "0..1", "s"), if any
  // Empty for read-only state and for static fields (those have loadStatic).
  std::function<void(Component&, const Json&, LoadContext&)> load;
  std::function<Json(const Component&, const DumpContext&)> dump;
  std::function<void(Component& to, const Component& from, const CopyContext&)> copy;
  std::function<void(const Json&, LoadContext&)> loadStatic;
};

// An event a component raises (a member Event<...>, or a class-level one). Traces subscribe
// through it; the arguments are written as JSON (references as paths).
struct EventInfo {
  std::string name;
  bool isStatic = false;
  using Listener = std::function<void(Json arguments)>;
  // Subscribes / unsubscribes under (target, key); `c` is ignored for a static event.
  std::function<void(Component& c, const void* target, const std::string& key, Listener)> subscribe;
  std::function<void(Component& c, const void* target, const std::string& key)> unsubscribe;
};

// How an event argument is written in a trace.
template <class T>
Json eventArgument(const T& v) {
  using U = std::remove_cv_t<std::remove_reference_t<T>>;
  DumpContext d;
  if constexpr (std::is_pointer_v<U>) {
    using P = std::remove_cv_t<std::remove_pointer_t<U>>;
    if (!v) return nullptr;
    if constexpr (std::is_base_of_v<Transform, P>)
      return d.pathOf(&v->gameObject());
    else if constexpr (std::is_base_of_v<Component, P> || std::is_same_v<P, GameObject>)
      return d.pathOf(v);
    else
      return "?";
  } else if constexpr (std::is_enum_v<U> && !detail::HasEnumNames<U>::value) {
    return static_cast<long long>(v);
  } else {
    return FieldCodec<U>::save(v, d);
  }
}

struct OperationInfo {
  std::string name;
  OpArgKind argKind = OpArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

class ComponentType {
 public:
  const std::string& name() const { return name_; }
  const std::string& baseName() const { return baseName_; }
  std::unique_ptr<Component> create() const { return factory_(); }
  const std::vector<FieldInfo>& fields() const;
  const std::vector<OperationInfo>& operations() const;
  const std::vector<EventInfo>& events() const;
  const FieldInfo* field(std::string_view name) const;
  const OperationInfo* operation(std::string_view name) const;
  // Calls an operation by name; the argument is converted when it has another kind
  // (int <-> float, text -> number). Returns false (and logs) for an unknown name.
  bool call(Component& c, std::string_view operation, const OpArg& arg = {}) const;

 private:
  template <class C>
  friend class ComponentTable;
  friend class ComponentRegistry;
  friend void setComponentTypeBase(ComponentType& t, std::string base);
  friend void setComponentTypeFactory(ComponentType& t,
                                      std::function<std::unique_ptr<Component>()> f);
  void resolveBase() const;

  std::string name_;
  std::string baseName_;
  std::type_index cppType_ = typeid(void);
  std::function<std::unique_ptr<Component>()> factory_;
  mutable std::vector<FieldInfo> fields_;
  mutable std::vector<OperationInfo> ops_;
  mutable std::vector<EventInfo> events_;
  mutable bool baseResolved_ = false;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& get();
  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(const std::type_info& t) const;
  std::vector<const ComponentType*> all() const;
  ComponentType& add(std::string name, std::type_index t);

 private:
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
};

template <class C>
class ComponentTable {
 public:
  explicit ComponentTable(ComponentType& t) : type_(t) {}

  template <class T>
  ComponentTable& setting(std::string name, T C::*member) {
    return field(std::move(name), member, true);
  }
  // A setting with what it does and its unit or range, shown by --list-components and the
  // components page (docs/components.md).
  template <class T>
  ComponentTable& setting(std::string name, T C::*member, std::string description,
                          std::string unit = "") {
    field(std::move(name), member, true);
    type_.fields_.back().description = std::move(description);
    type_.fields_.back().unit = std::move(unit);
    return *this;
  }
  template <class T>
  ComponentTable& state(std::string name, T C::*member) {
    return field(std::move(name), member, false);
  }
  // A class-level (static) field, written to dumps and put back to the value it holds at
  // program start by every per-run reset.
  template <class T>
  ComponentTable& staticState(std::string name, T* variable) {
    perRun(name, variable);
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldCodec<T>::typeName();
    f.isSetting = false;
    f.isStatic = true;
    f.dump = [variable](const Component&, const DumpContext& d) {
      return FieldCodec<T>::save(*variable, d);
    };
    f.loadStatic = [variable](const Json& j, LoadContext& ctx) {
      FieldCodec<T>::load(*variable, j, ctx);
    };
    type_.fields_.push_back(std::move(f));
    return *this;
  }
  // State worked out when dumped (a count, a map); never loaded or copied.
  ComponentTable& readOnly(std::string name, std::function<Json(const C&)> value) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = "json";
    f.isSetting = false;
    f.dump = [value = std::move(value)](const Component& c, const DumpContext&) {
      return value(static_cast<const C&>(c));
    };
    type_.fields_.push_back(std::move(f));
    return *this;
  }

  template <class... A>
  ComponentTable& event(std::string name, Event<A...> C::*member) {
    EventInfo e;
    e.name = std::move(name);
    e.subscribe = [member](Component& c, const void* target, const std::string& key,
                           EventInfo::Listener listener) {
      (static_cast<C&>(c).*member).add(target, key, [listener](A... a) {
        listener(Json::array({eventArgument(a)...}));
      });
    };
    e.unsubscribe = [member](Component& c, const void* target, const std::string& key) {
      (static_cast<C&>(c).*member).remove(target, key);
    };
    type_.events_.push_back(std::move(e));
    return *this;
  }
  template <class... A>
  ComponentTable& staticEvent(std::string name, Event<A...>* event) {
    EventInfo e;
    e.name = std::move(name);
    e.isStatic = true;
    e.subscribe = [event](Component&, const void* target, const std::string& key,
                          EventInfo::Listener listener) {
      event->add(target, key, [listener](A... a) { listener(Json::array({eventArgument(a)...})); });
    };
    e.unsubscribe = [event](Component&, const void* target, const std::string& key) {
      event->remove(target, key);
    };
    type_.events_.push_back(std::move(e));
    return *this;
  }

  // A class-level field that is not dumped (a service's `instance`, an event): a per-run
  // reset puts it back to the value it holds at program start; an event loses its
  // subscribers.
  template <class T>
  ComponentTable& perRun(const std::string& name, T* variable) {
    RunState::addVariable(type_.name() + "." + name, variable);
    return *this;
  }
  template <class... A>
  ComponentTable& perRun(const std::string& name, Event<A...>* event) {
    RunState::add(type_.name() + "." + name, [event] { event->clear(); });
    return *this;
  }

  ComponentTable& op(std::string name, void (C::*m)()) {
    return addOp(std::move(name), OpArgKind::None, [m](C& c, const OpArg&) { (c.*m)(); });
  }
  ComponentTable& op(std::string name, void (C::*m)(int)) {
    return addOp(std::move(name), OpArgKind::Int,
                 [m](C& c, const OpArg& a) { (c.*m)(std::get<int>(a)); });
  }
  ComponentTable& op(std::string name, void (C::*m)(float)) {
    return addOp(std::move(name), OpArgKind::Float,
                 [m](C& c, const OpArg& a) { (c.*m)(std::get<float>(a)); });
  }
  ComponentTable& op(std::string name, void (C::*m)(bool)) {
    return addOp(std::move(name), OpArgKind::Bool,
                 [m](C& c, const OpArg& a) { (c.*m)(std::get<bool>(a)); });
  }
  ComponentTable& op(std::string name, void (C::*m)(std::string)) {
    return addOp(std::move(name), OpArgKind::Text,
                 [m](C& c, const OpArg& a) { (c.*m)(std::get<std::string>(a)); });
  }
  ComponentTable& op(std::string name, void (C::*m)(const std::string&)) {
    return addOp(std::move(name), OpArgKind::Text,
                 [m](C& c, const OpArg& a) { (c.*m)(std::get<std::string>(a)); });
  }

 private:
  template <class T>
  ComponentTable& field(std::string name, T C::*member, bool isSetting) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldCodec<T>::typeName();
    f.isSetting = isSetting;
    f.load = [member](Component& c, const Json& j, LoadContext& ctx) {
      FieldCodec<T>::load(static_cast<C&>(c).*member, j, ctx);
    };
    f.dump = [member](const Component& c, const DumpContext& d) {
      return FieldCodec<T>::save(static_cast<const C&>(c).*member, d);
    };
    f.copy = [member](Component& to, const Component& from, const CopyContext& ctx) {
      static_cast<C&>(to).*member = ctx.remap(static_cast<const C&>(from).*member);
    };
    if constexpr (std::is_default_constructible_v<C>) {
      // The default is whatever a fresh component holds before any scene data.
      C fresh;
      DumpContext d;
      f.defaultValue = FieldCodec<T>::save(fresh.*member, d);
    }
    type_.fields_.push_back(std::move(f));
    return *this;
  }
  ComponentTable& addOp(std::string name, OpArgKind kind,
                        std::function<void(C&, const OpArg&)> fn) {
    OperationInfo o;
    o.name = std::move(name);
    o.argKind = kind;
    o.call = [fn = std::move(fn)](Component& c, const OpArg& a) { fn(static_cast<C&>(c), a); };
    type_.ops_.push_back(std::move(o));
    return *this;
  }
  ComponentType& type_;
};

// Registers a component class under a name, at program start.
template <class C>
struct Registration {
  Registration(std::string name, std::function<void(ComponentTable<C>&)> describe,
               std::string baseName = "") {
    ComponentType& t = ComponentRegistry::get().add(std::move(name), typeid(C));
    setBase(t, std::move(baseName));
    setFactory(t);
    ComponentTable<C> table(t);
    if (describe) describe(table);
  }

 private:
  static void setBase(ComponentType& t, std::string base);
  static void setFactory(ComponentType& t);
};

// Implementation details of Registration.
void setComponentTypeBase(ComponentType& t, std::string base);
void setComponentTypeFactory(ComponentType& t, std::function<std::unique_ptr<Component>()> f);

template <class C>
void Registration<C>::setBase(ComponentType& t, std::string base) {
  setComponentTypeBase(t, std::move(base));
}
template <class C>
void Registration<C>::setFactory(ComponentType& t) {
  if constexpr (std::is_default_constructible_v<C>)
    setComponentTypeFactory(t, [] { return std::make_unique<C>(); });
}

}  // namespace tt
