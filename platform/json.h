// The JSON type of scene files, project settings and state dumps (keys keep their order).
#pragma once

#include <nlohmann/json.hpp>

namespace tt {
using Json = nlohmann::ordered_json;
}
