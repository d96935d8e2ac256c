/*
 * Gathers scene loads and component events through listeners and writes them, with the requested
 * field values, as one JSON line per frame. open comes first, since attach does nothing without a
 * file. From then on the listeners push into events_ and sceneLoads_, and writeLine moves both
 * into its line and starts them empty again. close takes the listeners off before it closes the
 * file, because they hold a raw this and so need the trace to stay where it is.
 */
#include "platform/app/run_trace.h"

#include <SDL.h>

#include <algorithm>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene_data/state_dump.h"

namespace tt {

namespace {

constexpr const char* kKey = "trace";

// Static events declared by a base are listened to once, under the base.
bool declaredByBase(const ComponentType& type, const EventInfo& e) {
  // Only the direct base is looked up. A base that is not registered counts as not declaring the
  // event, so the type itself is then listened to.
  if (type.baseName().empty()) return false;
  const ComponentType* base = ComponentRegistry::get().find(type.baseName());
  if (!base) return false;
  for (const EventInfo& b : base->events())
    if (b.name == e.name && b.isStatic) return true;
  return false;
}

}  // namespace

RunTrace::~RunTrace() {
  // close leaves file_ null, so this acts only on a file that close never reached.
  if (file_) SDL_RWclose(file_);
}

bool RunTrace::open(const std::string& path, const std::vector<std::string>& fields,
                    std::string& error) {
  // Every field is checked before the file is opened: "wb" empties an existing file, so a mistyped
  // field leaves the previous trace intact.
  for (const std::string& text : fields) {
    MemberPath p;
    if (!MemberPath::parse(text, p, error, true)) {
      error = "--trace-field " + error;
      return false;
    }
    if (p.objectEntry) {
      const auto& names = StateDump::objectHeaderNames();
      if (std::find(names.begin(), names.end(), p.member) == names.end()) {
        std::string known;
        for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
        error = "--trace-field \"" + text + "\": an object has no entry \"" + p.member +
                "\" (entries: " + known + ")";
        return false;
      }
      fields_.emplace_back(text, std::move(p));
      continue;
    }
    const FieldInfo* f = p.type->field(p.member);
    // A registered field named "enabled" wins over the component's own switch. writeLine relies on
    // this check: a null FieldInfo there can only mean the switch.
    const bool componentOn = !f && p.member == "enabled" && !p.isStatic();
    if (componentOn) {
      fields_.emplace_back(text, std::move(p));
      continue;
    }
    // A field without a dump function is refused too, since writeLine calls it unchecked.
    if (!f || !f->dump) {
      error =
          "--trace-field \"" + text + "\": " + p.typeName + " has no field \"" + p.member + "\"";
      return false;
    }
    if (f->isStatic != p.isStatic()) {
      error = "--trace-field \"" + text + "\": " + p.typeName + "." + p.member +
              (f->isStatic ? " is class-level: write it as Type.field"
                           : " belongs to a component: write it as Path#Type.field");
      return false;
    }
    fields_.emplace_back(text, std::move(p));
  }
  file_ = SDL_RWFromFile(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write the trace \"" + path + "\": " + SDL_GetError();
    return false;
  }
  path_ = path;
  return true;
}

void RunTrace::record(const std::string& object, const std::string& event, Json args) {
  events_.push_back({{"object", object}, {"event", event}, {"args", std::move(args)}});
}

void RunTrace::attach(Engine& engine) {
  if (!file_ || attached_) return;
  attached_ = true;
  engine.sceneLoaded.add(this, kKey, [this, &engine](const std::string& name) {
    sceneLoads_.push_back(name);
    watchNewComponents(engine);
  });
  Component probe;  // class-level events ignore the component they are reached through
  for (const ComponentType* type : ComponentRegistry::get().all())
    for (const EventInfo& e : type->events()) {
      if (!e.isStatic || declaredByBase(*type, e)) continue;
      std::string object = type->name(), name = e.name;
      e.subscribe(probe, this, kKey,
                  [this, object, name](Json args) { record(object, name, std::move(args)); });
      // close unsubscribes through these pointers, so the types' event lists must stay in place
      // while attached.
      staticEvents_.push_back(&e);
    }
}

void RunTrace::watchNewComponents(Engine& engine) {
  if (!attached_) return;
  // Components that are gone are forgotten, so a long traced run does not pile them up.
  std::erase_if(watched_, [](const auto& w) { return !w.second.component; });
  for (Component* c : engine.allComponents()) {
    auto it = watched_.find(c);
    // The same address may come back for a new component once the old one is gone.
    if (it != watched_.end() && it->second.component.get() == c) continue;
    watched_[c] = Watched{Ref<Component>(c), c};
    const ComponentType* type = c->type();
    if (!type) continue;
    for (const EventInfo& e : type->events()) {
      // attach already listens to these; subscribing here as well would tie one class-level event
      // to every component.
      if (e.isStatic) continue;
      std::string name = e.name;
      e.subscribe(*c, this, kKey, [this, c, name](Json args) {
        // The path is worked out when the event is raised, not when the component was first seen.
        record(DumpContext{}.pathOf(c), name, std::move(args));
      });
    }
  }
}

bool RunTrace::writeLine(Engine& engine, int64_t frame, std::string& error) {
  if (!file_) return true;
  Json fields = Json::object();
  DumpContext d;
  Component probe;
  for (auto& [text, p] : fields_) {
    std::string ignored;
    if (p.objectEntry) {
      GameObject* g = findObjectByPath(engine, p.objectPath);
      fields[text] = g ? StateDump::objectHeader(*g)[p.member] : Json(nullptr);
      continue;
    }
    const FieldInfo* f = p.type->field(p.member);
    if (!f) {  // "enabled": whether the component is on
      Component* c = p.findComponent(engine, ignored);
      fields[text] = c ? Json(c->enabled()) : Json(nullptr);
      continue;
    }
    if (p.isStatic()) {
      fields[text] = f->dump(probe, d);
    } else if (Component* c = p.findComponent(engine, ignored)) {
      fields[text] = f->dump(*c, d);
    } else {
      fields[text] = nullptr;
    }
  }
  Json line = {{"frame", frame},
               {"events", std::move(events_)},
               {"sceneLoads", std::move(sceneLoads_)},
               {"fields", std::move(fields)}};
  // Moving from a Json leaves it null, so without these resets a frame with no events would show
  // null instead of [].
  events_ = Json::array();
  sceneLoads_ = Json::array();
  // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where the default
  // handler would throw.
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  if (SDL_RWwrite(file_, text.data(), 1, text.size()) != text.size()) {
    // Only the first failed write sets a message; later ones just return false.
    if (!writeFailed_) error = "cannot write the trace \"" + path_ + "\": " + SDL_GetError();
    writeFailed_ = true;
    return false;
  }
  return true;
}

bool RunTrace::close(Engine& engine, std::string& error) {
  if (attached_) {
    engine.sceneLoaded.remove(this, kKey);
    Component probe;
    for (const EventInfo* e : staticEvents_) e->unsubscribe(probe, this, kKey);
    // A component that is already gone gives null here and is skipped.
    for (auto& [raw, w] : watched_)
      if (Component* c = w.component.get())
        if (const ComponentType* type = c->type())
          for (const EventInfo& e : type->events())
            if (!e.isStatic) e.unsubscribe(*c, this, kKey);
    staticEvents_.clear();
    watched_.clear();
    attached_ = false;
  }
  if (!file_) return true;
  // The file is closed first, so an earlier failed write still releases it but makes the result
  // false.
  bool ok = SDL_RWclose(file_) == 0 && !writeFailed_;
  file_ = nullptr;
  // A message already in error is kept.
  if (!ok && error.empty()) error = "cannot write the trace \"" + path_ + "\"";
  return ok;
}

}  // namespace tt
