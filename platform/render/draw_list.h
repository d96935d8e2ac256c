// Engine-internal: the drawables that are currently drawing (see drawable.h).
#pragma once

#include <vector>

namespace tt {

class Drawable;

struct DrawList {
  static DrawList& get();
  std::vector<Drawable*> items;  // unordered
  bool changed = true;           // membership changed since the renderer last sorted
};

}  // namespace tt
