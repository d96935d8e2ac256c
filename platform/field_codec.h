// How registered fields are read from scene data, written to state dumps and copied with
// object templates. FieldCodec<T> is specialised for every supported field type.
//
// Scene data forms:
//   bool, int, float, text   plain JSON values (ints are accepted for floats)
//   Vec2, Vec3               [x, y] / [x, y, z] (a missing z is 0)
//   Color                    [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa"
//   enums                    the member's name ("GamePlay") or its number
//   Ref<GameObject>          an object path in the same scene ("Room/Shelf"), or null
//   Ref<SomeComponent>       an object path (the first component of that type on it), or
//                            {"object": path, "index": n} for the n-th one of that type
//   assets                   a path under assets/ ("bedroom/bed.svg"), or null
//   std::vector<T>           a JSON array of the element form
#pragma once

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {

class GameObject;
class Component;
class Transform;

// A scene-data error; the loader adds the file and the object path to the message.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON number as a float; throws LoadError when it is no number or lies beyond a float's
// range (1e39 would become infinity: scene data holds only finite numbers).
float jsonFloat(const Json& j);

// What a field needs while it is read from scene data.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // The object an object reference names; throws LoadError when there is none.
  virtual GameObject* resolveObject(const Json& reference) = 0;
  // The n-th component (in component order) of the given C++ type on the referenced object.
  Component* resolveComponent(const Json& reference, bool (*isType)(const Component&),
                              const char* typeName);
  // Loads an asset; throws LoadError when it cannot.
  template <class T>
  std::shared_ptr<T> asset(const std::string& path) {
    std::string error;
    auto a = Assets::get<T>(path, error);
    if (!a)
      throw LoadError("cannot load " + std::string(AssetTraits<T>::kKind) + " \"" + path + "\"" +
                      (error.empty() ? "" : ": " + error));
    return a;
  }
};

// What a field needs while it is written to a state dump.
class DumpContext {
 public:
  std::string pathOf(const GameObject* g) const;
  std::string pathOf(const Component* c) const;
};

// Maps references into an original subtree onto the copy while a template is copied.
class CopyContext {
 public:
  std::map<const Object*, Object*> map;

  template <class T>
  T remap(const T& v) const {
    if constexpr (IsRef<T>::value) {
      using U = typename IsRef<T>::type;
      auto* p = v.get();
      if (!p) return T{};
      auto it = map.find(static_cast<const Object*>(p));
      return it == map.end() ? v : T(static_cast<U*>(it->second));
    } else if constexpr (IsVector<T>::value) {
      T out;
      out.reserve(v.size());
      for (auto& e : v) out.push_back(remap(e));
      return out;
    } else {
      return v;
    }
  }

 private:
  template <class T>
  struct IsRef : std::false_type {};
  template <class U>
  struct IsRef<Ref<U>> : std::true_type {
    using type = U;
  };
  template <class T>
  struct IsVector : std::false_type {};
  template <class U, class A>
  struct IsVector<std::vector<U, A>> : std::true_type {};
};

// Enum names for scene data and dumps: specialise with the member names in value order.
//   template <> struct EnumNames<analyticsScenes> {
//     static constexpr std::array<const char*, 5> names{"MainMenu", ...};
//   };
template <class E>
struct EnumNames;

template <class T, class = void>
struct FieldCodec;

namespace detail {
template <class T, class = void>
struct HasEnumNames : std::false_type {};
template <class T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::names)>> : std::true_type {};
template <class T, class = void>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<T, std::void_t<decltype(AssetTraits<T>::kKind)>> : std::true_type {};
[[noreturn]] void wrongType(const char* expected, const Json& got);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static const char* typeName() { return "bool"; }
  static void load(bool& v, const Json& j, LoadContext&) {
    if (!j.is_boolean()) detail::wrongType("bool", j);
    v = j.get<bool>();
  }
  static Json save(bool v, const DumpContext&) { return v; }
};
template <>
struct FieldCodec<int> {
  static const char* typeName() { return "int"; }
  static void load(int& v, const Json& j, LoadContext&);
  static Json save(int v, const DumpContext&) { return v; }
};
template <>
struct FieldCodec<float> {
  static const char* typeName() { return "float"; }
  static void load(float& v, const Json& j, LoadContext&);
  static Json save(float v, const DumpContext&);
};
template <>
struct FieldCodec<std::string> {
  static const char* typeName() { return "text"; }
  static void load(std::string& v, const Json& j, LoadContext&) {
    if (!j.is_string()) detail::wrongType("text", j);
    v = j.get<std::string>();
  }
  static Json save(const std::string& v, const DumpContext&) { return v; }
};
template <>
struct FieldCodec<Vec2> {
  static const char* typeName() { return "vec2"; }
  static void load(Vec2& v, const Json& j, LoadContext&);
  static Json save(Vec2 v, const DumpContext&);
};
template <>
struct FieldCodec<Vec3> {
  static const char* typeName() { return "vec3"; }
  static void load(Vec3& v, const Json& j, LoadContext&);
  static Json save(Vec3 v, const DumpContext&);
};
template <>
struct FieldCodec<Color> {
  static const char* typeName() { return "color"; }
  static void load(Color& v, const Json& j, LoadContext&);
  static Json save(Color v, const DumpContext&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && detail::HasEnumNames<E>::value>> {
  static const char* typeName() { return "enum"; }
  static void load(E& v, const Json& j, LoadContext&) {
    const auto& names = EnumNames<E>::names;
    if (j.is_number_integer()) {
      auto n = j.get<long long>();
      if (n < 0 || n >= static_cast<long long>(names.size()))
        throw LoadError("enum value " + j.dump() + " out of range");
      v = static_cast<E>(n);
      return;
    }
    if (!j.is_string()) detail::wrongType("enum name", j);
    for (size_t i = 0; i < names.size(); ++i)
      if (j.get<std::string>() == names[i]) {
        v = static_cast<E>(i);
        return;
      }
    throw LoadError("unknown enum name " + j.dump());
  }
  static Json save(E v, const DumpContext&) {
    auto i = static_cast<size_t>(v);
    const auto& names = EnumNames<E>::names;
    return i < names.size() ? Json(names[i]) : Json(static_cast<long long>(i));
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static const char* typeName() { return std::is_same_v<T, GameObject> ? "object" : "component"; }
  static void load(Ref<T>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      v = ctx.resolveObject(j);
    } else {
      Component* c = ctx.resolveComponent(
          j, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
          typeid(T).name());
      v = dynamic_cast<T*>(c);
    }
  }
  static Json save(const Ref<T>& v, const DumpContext& d) {
    if (!v) return nullptr;
    return d.pathOf(v.get());
  }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<detail::IsAsset<T>::value>> {
  static const char* typeName() { return AssetTraits<T>::kKind; }
  static void load(std::shared_ptr<T>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) detail::wrongType("asset path", j);
    v = ctx.asset<T>(j.get<std::string>());
  }
  static Json save(const std::shared_ptr<T>& v, const DumpContext&) {
    if (!v) return nullptr;
    return v->assetPath();
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string typeNameStr() { return std::string("list of ") + FieldCodec<T>::typeName(); }
  static const char* typeName() {
    static const std::string n = typeNameStr();
    return n.c_str();
  }
  static void load(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) detail::wrongType("list", j);
    std::vector<T> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        T element{};
        FieldCodec<T>::load(element, j[i], ctx);
        out.push_back(std::move(element));
      } catch (const LoadError& e) {
        throw LoadError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    v = std::move(out);
  }
  static Json save(const std::vector<T>& v, const DumpContext& d) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::save(e, d));
    return a;
  }
};

}  // namespace tt
