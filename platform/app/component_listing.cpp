/*
 * Builds a readable listing of the component registry: for each type its name and base, then
 * settings with defaults, state fields, operations and events. The fields are walked twice so that
 * settings come before state whatever their order in the type.
 */
#include "platform/app/component_listing.h"

#include <sstream>

#include "platform/component_type.h"

namespace tt {

std::string componentListing() {
  std::ostringstream out;
  auto defaultText = [](const FieldInfo& f) { return f.defaultValue.dump(); };
  for (const ComponentType* t : ComponentRegistry::get().all()) {
    out << t->name();
    if (!t->baseName().empty()) out << " : " << t->baseName();
    out << "\n";
    // Set once a section has printed its heading, and reset before the next, so empty sections
    // leave no heading.
    bool any = false;
    for (const FieldInfo& f : t->fields())
      if (f.isSetting) {
        if (!any) out << "  settings:\n";
        any = true;
        out << "    " << f.name << " (" << f.typeName << ") = " << defaultText(f) << "\n";
      }
    any = false;
    for (const FieldInfo& f : t->fields())
      if (!f.isSetting) {
        if (!any) out << "  state:\n";
        any = true;
        out << "    " << f.name << " (" << f.typeName << ")" << (f.isStatic ? " static" : "")
            << "\n";
      }
    any = false;
    for (const OperationInfo& op : t->operations()) {
      if (!any) out << "  operations:\n";
      any = true;
      // Looked up by argKind's numeric value; a new kind in the enum needs an entry at the same
      // position.
      static const char* kArg[] = {"", "int", "float", "bool", "text"};
      out << "    " << op.name << "(" << kArg[static_cast<int>(op.argKind)] << ")\n";
    }
    any = false;
    for (const EventInfo& e : t->events()) {
      if (!any) out << "  events:\n";
      any = true;
      out << "    " << e.name << (e.isStatic ? " static" : "") << "\n";
    }
  }
  return out.str();
}

}  // namespace tt
