// The text of --list-components: every registered component with its settings (name, type,
// default), state fields, operations and events.
#pragma once

#include <string>

namespace tt {

std::string componentListing();

}  // namespace tt
