/*
 * Turns scene JSON into ints, floats, vectors and colors and back again, and links reference texts
 * to live components. Loading checks the JSON's shape first and reports bad data by throwing
 * LoadError; vector and color parts go through the float codec, so they share its range check and
 * its short output. A component reference is split into an object part and an index, the object
 * part goes to resolveObject, and that object's components are then searched. DumpContext writes
 * the same path form that the resolver takes apart.
 */
#include "platform/field_codec.h"

#include <cmath>
#include <cstdio>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tt {

namespace detail {
// Throws on every call, so callers go straight on to read the value without an else or a return.
void wrongType(const char* expected, const Json& got) {
  throw LoadError(std::string("expected ") + expected + ", got " + got.dump());
}
}  // namespace detail

void FieldCodec<int>::load(int& v, const Json& j, LoadContext&) {
  if (!j.is_number_integer()) detail::wrongType("int", j);
  // Read in 64 bits first, so that 3000000000 is refused below instead of being cut down to a
  // wrong int.
  long long n = j.get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) throw LoadError("int out of range: " + j.dump());
  v = static_cast<int>(n);
}

float jsonFloat(const Json& j) {
  if (!j.is_number()) detail::wrongType("number", j);
  const float f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f)) throw LoadError("number " + j.dump() + " is beyond a float's range");
  return f;
}

void FieldCodec<float>::load(float& v, const Json& j, LoadContext&) {
  v = jsonFloat(j);
}

// Floats are written with the shortest text that reads back as the same float.
Json FieldCodec<float>::save(float v, const DumpContext&) {
  // JSON has no infinity or NaN, so these are written as null, which load does not accept as a
  // float.
  if (!std::isfinite(v)) return nullptr;
  char buf[32];
  // Nine significant digits are enough to restore any finite float, so the loop ends with an exact
  // text. 0.1f passes at 6 digits; 1.0f / 3 needs 8 and gives 0.33333334.
  for (int prec = 6; prec <= 9; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (std::strtof(buf, nullptr) == v) break;
  }
  // Parsed as a double, so that 0.1f is dumped as 0.1; widening the float itself would give
  // 0.10000000149.
  return std::strtod(buf, nullptr);
}

static float number(const Json& j, LoadContext& ctx) {
  float f = 0;
  FieldCodec<float>::load(f, j, ctx);
  return f;
}

void FieldCodec<Vec2>::load(Vec2& v, const Json& j, LoadContext& ctx) {
  if (!j.is_array() || j.size() != 2) detail::wrongType("[x, y]", j);
  // Both parts are read before v is assigned, so a bad element throws and leaves v as it was.
  v = {number(j[0], ctx), number(j[1], ctx)};
}
Json FieldCodec<Vec2>::save(Vec2 v, const DumpContext& d) {
  return Json::array({FieldCodec<float>::save(v.x, d), FieldCodec<float>::save(v.y, d)});
}

void FieldCodec<Vec3>::load(Vec3& v, const Json& j, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::wrongType("[x, y, z]", j);
  v = {number(j[0], ctx), number(j[1], ctx), j.size() == 3 ? number(j[2], ctx) : 0.0f};
}
Json FieldCodec<Vec3>::save(Vec3 v, const DumpContext& d) {
  return Json::array({FieldCodec<float>::save(v.x, d), FieldCodec<float>::save(v.y, d),
                      FieldCodec<float>::save(v.z, d)});
}

void FieldCodec<Color>::load(Color& v, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') detail::wrongType("#rrggbb[aa]", j);
    // Alpha starts at 255, so "#ff8000" comes out opaque: (1, 0.502, 0, 1).
    unsigned vals[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      char hex[3] = {s[1 + i * 2], s[2 + i * 2], 0};
      char* end = nullptr;
      vals[i] = static_cast<unsigned>(std::strtoul(hex, &end, 16));
      // strtoul stops at the first character it cannot read: for "fg" end points at the g, not at
      // the terminator, and the text is refused.
      if (!end || *end) detail::wrongType("#rrggbb[aa]", j);
    }
    v = {vals[0] / 255.0f, vals[1] / 255.0f, vals[2] / 255.0f, vals[3] / 255.0f};
    return;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) detail::wrongType("[r, g, b, a]", j);
  v = {number(j[0], ctx), number(j[1], ctx), number(j[2], ctx),
       j.size() == 4 ? number(j[3], ctx) : 1.0f};
}
Json FieldCodec<Color>::save(Color v, const DumpContext& d) {
  return Json::array({FieldCodec<float>::save(v.r, d), FieldCodec<float>::save(v.g, d),
                      FieldCodec<float>::save(v.b, d), FieldCodec<float>::save(v.a, d)});
}

Component* LoadContext::resolveComponent(const Json& reference, bool (*isType)(const Component&),
                                         const char* typeName) {
  Json objectRef = reference;
  int index = 0;
  if (reference.is_string()) {
    // Written as dumps write it: "Room/Shelf#AudioSource[1]" is the second AudioSource.
    const std::string text = reference.get<std::string>();
    // Split at the last '#', so an earlier one stays part of the object path. Without any '#' the
    // whole text is the path and index 0 is used.
    if (auto hash = text.rfind('#'); hash != std::string::npos) {
      objectRef = text.substr(0, hash);
      const std::string type = text.substr(hash + 1);
      if (auto open = type.find('['); open != std::string::npos) {
        const auto close = type.find(']', open);
        const std::string digits =
            close == std::string::npos ? "" : type.substr(open + 1, close - open - 1);
        // A missing ']' leaves digits empty and is caught first, before close is used in
        // arithmetic. The limit of four digits keeps stoi within int range.
        if (digits.empty() || digits.size() > 4 || close + 1 != type.size() ||
            digits.find_first_not_of("0123456789") != std::string::npos)
          throw LoadError("bad component index in " + reference.dump());
        index = std::stoi(digits);
      }
    }
  } else if (reference.is_object()) {
    if (!reference.contains("object")) throw LoadError("component reference needs \"object\"");
    objectRef = reference["object"];
    if (reference.contains("index")) {
      if (!reference["index"].is_number_integer())
        detail::wrongType("int index", reference["index"]);
      index = reference["index"].get<int>();
    }
  }
  GameObject* g = resolveObject(objectRef);
  // seen goes up only for components that pass isType, because && skips the increment otherwise.
  // With index 1 the first match is passed over and the second returned; an index that is negative
  // or too high ends in the throw.
  int seen = 0;
  for (auto& c : g->components())
    if (isType(*c) && seen++ == index) return c.get();
  throw LoadError("\"" + g->path() + "\" has no component of the referenced type");
  (void)typeName;
}

std::string DumpContext::pathOf(const GameObject* g) const {
  return g ? g->path() : "";
}
std::string DumpContext::pathOf(const Component* c) const {
  if (!c) return "";
  // The second AudioSource of an object is "Path#AudioSource[1]": the index counts the
  // components of the same type before it.
  int index = 0;
  for (auto& other : c->gameObject().components()) {
    if (other.get() == c) break;
    if (other->typeName() == c->typeName()) ++index;
  }
  std::string out = c->gameObject().path() + "#" + c->typeName();
  // The first of its type gets no suffix, which reads back as index 0.
  if (index > 0) out += "[" + std::to_string(index) + "]";
  return out;
}

}  // namespace tt
