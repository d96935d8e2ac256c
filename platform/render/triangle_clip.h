// Clipping of triangles to a pixel rectangle, before they reach SDL's software rasteriser.
//
// That rasteriser works in 32-bit integers: a vertex tens of thousands of pixels off screen
// (a rope drawn to a far point on a large screen) overflows them and it reads outside its
// buffers. Triangles wholly inside the rectangle pass unchanged; the others are cut to it
// (position, colour and texture coordinate interpolated along the cut edges), and those
// wholly outside are dropped.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/renderer.h"

namespace tt {

// True when every vertex lies inside `bounds` (nothing to clip).
bool allInside(const DrawVertex* vertices, int vertexCount, Rect bounds);

// The triangles of (vertices, indices) cut to `bounds`, as new vertices and indices.
void clipTriangles(const DrawVertex* vertices, const int* indices, int indexCount, Rect bounds,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices);

}  // namespace tt
