// The text of --list-components: every registered component with its settings (name, type,
// default, what it does and its unit), state fields, operations and events; and the same as
// a Markdown page for level designers (--components-page, checked in as docs/components.md).
#pragma once

#include <string>

namespace tt {

std::string componentListing();
std::string componentPage();

}  // namespace tt
