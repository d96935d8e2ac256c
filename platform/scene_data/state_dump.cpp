/*
 * Gathers the running engine's state into one JSON value and writes it out as text. capture()
 * reads the clock, objects, static fields, prefs, analytics, ads and log in turn; addObjects()
 * walks each transform tree and calls object(), which extends objectHeader() with sprite renderers
 * and one componentEntry() per component. Field values come from the dump function carried by each
 * registered FieldInfo, so a newly registered field with such a function appears without a change
 * here. Both write() overloads end in the one that takes a finished Json.
 */
#include "platform/scene_data/state_dump.h"

#include "platform/ads/ads.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/analytics.h"
#include "platform/services/prefs.h"
#include "platform/time.h"

namespace tt {

namespace {

// Assigned to Json directly, a float would be widened to double and 0.1f would print as
// 0.10000000149011612; the codec decides its text form instead.
Json number(float v) {
  return FieldCodec<float>::save(v, DumpContext{});
}
Json vec(Vec3 v) {
  return FieldCodec<Vec3>::save(v, DumpContext{});
}

// A static field is dumped once, under the class that declares it.
bool isStatic(const FieldInfo& f) {
  return f.isStatic;
}

Json componentEntry(const Component& c) {
  Json e = Json::object();
  const ComponentType* type = c.type();
  e["type"] = c.typeName();
  e["enabled"] = c.enabled();
  // Without type information there are no fields to walk, so the entry ends with its name and
  // enabled flag.
  if (!type) return e;
  DumpContext d;
  for (const FieldInfo& f : type->fields()) {
    // The call below needs a dump function, so fields without one are passed over; static fields
    // are left to capture().
    if (!f.dump || isStatic(f)) continue;
    // A field named like the entry's own keys (Image's "type") keeps them: "Image.type".
    const bool clashes = f.name == "type" || f.name == "enabled";
    e[clashes ? type->name() + "." + f.name : f.name] = f.dump(c, d);
  }
  return e;
}

// The parent is added before its children: a root A with children B and C, where B holds D, gives
// A, B, D, C. Activity is not tested here, and the recursion goes as deep as the hierarchy.
void addObjects(const GameObject& g, Json& out) {
  out.push_back(StateDump::object(g));
  for (Transform* t : g.transform().children()) addObjects(t->gameObject(), out);
}

const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // A value that matches no case still yields a string, so the log entry keeps its form.
  return "info";
}

}  // namespace

Json StateDump::objectHeader(const GameObject& g) {
  const Transform& t = g.transform();
  Json o = Json::object();
  o["path"] = g.path();
  o["name"] = g.name();
  o["tag"] = g.tag();
  std::string layer = Layers::layerToName(g.layer());
  // An unnamed layer 9 becomes the number 9, not the string "9", so it cannot be confused with a
  // layer that is named "9".
  o["layer"] = layer.empty() ? Json(g.layer()) : Json(layer);
  o["activeSelf"] = g.activeSelf();
  o["activeInHierarchy"] = g.activeInHierarchy();
  o["position"] = vec(t.position());
  o["localPosition"] = vec(t.localPosition());
  o["rotationZ"] = number(t.eulerAngles().z);
  o["rotation"] = vec(t.eulerAngles());
  o["localRotation"] = vec(t.localEulerAngles());
  o["scale"] = vec(t.localScale());
  // A root gets an explicit null, so the key is present in each entry.
  o["parent"] = t.parent() ? Json(t.parent()->gameObject().path()) : Json(nullptr);
  return o;
}

const std::vector<std::string>& StateDump::objectHeaderNames() {
  // The keys objectHeader writes; a test holds the two together.
  static const std::vector<std::string> names{
      "path",     "name",          "tag",       "layer",    "activeSelf",    "activeInHierarchy",
      "position", "localPosition", "rotationZ", "rotation", "localRotation", "scale",
      "parent"};
  return names;
}

Json StateDump::object(const GameObject& g) {
  Json o = objectHeader(g);
  Json sprites = Json::array();
  // This short form has fixed keys, whatever fields are registered for the component entries
  // below.
  for (SpriteRenderer* r : g.getComponents<SpriteRenderer>()) {
    Json s = Json::object();
    s["sortingLayer"] = r->sortingLayerName;
    s["order"] = r->sortingOrder;
    s["enabled"] = r->enabled();
    s["sprite"] = r->sprite ? Json(r->sprite->assetPath()) : Json(nullptr);
    s["color"] = FieldCodec<Color>::save(r->color, DumpContext{});
    sprites.push_back(std::move(s));
  }
  o["spriteRenderers"] = std::move(sprites);
  Json comps = Json::array();
  for (auto& c : g.components()) comps.push_back(componentEntry(*c));
  o["components"] = std::move(comps);
  return o;
}

Json StateDump::capture(Engine& engine) {
  Json d = Json::object();
  d["scene"] = engine.activeScene().name();
  d["frame"] = Time::frameCount();
  // Narrowing to float costs precision as a run gets longer: at 20000 seconds neighbouring floats
  // are about 0.002 apart.
  d["time"] = number(static_cast<float>(Time::time()));
  d["timeScale"] = number(Time::timeScale());
  Json objects = Json::array();
  // The walk starts from the roots, so a root that is no longer alive is left out together with
  // its whole subtree.
  for (Scene* s : {&engine.activeScene(), &engine.persistentScene()})
    for (GameObject* r : s->roots())
      if (r->isAlive()) addObjects(*r, objects);
  d["objects"] = std::move(objects);

  Json statics = Json::object();
  Component probe;  // static fields ignore the component they are asked through
  DumpContext dc;
  for (const ComponentType* type : ComponentRegistry::get().all()) {
    const ComponentType* base =
        type->baseName().empty() ? nullptr : ComponentRegistry::get().find(type->baseName());
    for (const FieldInfo& f : type->fields()) {
      if (!isStatic(f)) continue;
      // A static that the base also knows is skipped here: if Base registers "count" and Derived
      // lists it too, "Base.count" is written and "Derived.count" is not. With no base found, the
      // static goes under this type.
      if (base && base->field(f.name) && isStatic(*base->field(f.name))) continue;
      statics[type->name() + "." + f.name] = f.dump(probe, dc);
    }
  }
  d["statics"] = std::move(statics);

  Json prefs = Json::object();
  for (auto& [k, v] : Prefs::all()) prefs[k] = v;
  d["prefs"] = std::move(prefs);
  Json analytics = Json::array();
  // The captured list is bounded: once kCaptureLimit events are held, the oldest makes room for
  // the next, so a long run shows its latest events.
  for (const AnalyticsEvent& e : Analytics::captured()) {
    Json params = Json::object();
    for (auto& [k, v] : e.parameters) params[k] = v;
    analytics.push_back({{"event", e.name}, {"parameters", std::move(params)}});
  }
  d["analytics"] = std::move(analytics);
  d["analyticsFlushes"] = Analytics::flushCount();
  d["ads"] = Ads::dumpState();
  Json log = Json::array();
  for (const LogLine& l : Log::captured())
    log.push_back({{"level", levelName(l.level)}, {"text", l.text}, {"frame", l.frame}});
  d["log"] = std::move(log);
  return d;
}

bool StateDump::write(Engine& engine, const std::string& path, std::string& error) {
  return write(capture(engine), path, error);
}

bool StateDump::write(const Json& dump, const std::string& path, std::string& error) {
  // The replace handler turns invalid UTF-8 into the replacement character; the default handler
  // would throw, and one stray byte in a name or log line would lose the whole dump.
  return writeTextFile(path, dump.dump(2, ' ', false, Json::error_handler_t::replace) + "\n",
                       error);
}

}  // namespace tt
