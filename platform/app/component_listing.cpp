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
        out << "    " << f.name << " (" << f.typeName << ")" << (f.load || f.copy ? "" : " static")
            << "\n";
      }
    any = false;
    for (const OperationInfo& op : t->operations()) {
      if (!any) out << "  operations:\n";
      any = true;
      static const char* kArg[] = {"", "int", "float", "bool", "text"};
      out << "    " << op.name << "(" << kArg[static_cast<int>(op.argKind)] << ")\n";
    }
  }
  return out.str();
}

}  // namespace tt
