// Clipping of triangles to a pixel rectangle, and splitting of the ones SDL's software
// rasteriser cannot fill, before they reach it.
//
// That rasteriser works in 32-bit integers:
// - A vertex tens of thousands of pixels off screen (a rope drawn to a far point on a large
//   screen) overflows them and it reads outside its buffers. clipTriangles cuts triangles to
//   a rectangle (position, colour and texture coordinate interpolated along the cut edges)
//   and drops those wholly outside; triangles wholly inside pass unchanged.
// - It copies an upright rectangle (two triangles over the same diagonal, see
//   isUprightRectangle) as a rectangle, which is exact and safe at any size, but fills every
//   other textured triangle with texel coordinates times twice its area in quarter-pixel
//   steps: with a screen-sized texture, a triangle of about 700 pixels a side overflows and
//   reads outside the texture. So clipTriangles cuts upright rectangles as rectangles (a
//   wide background stays one copy), and splitForSoftwareFill halves other triangles too
//   large to fill until they fit.
// - Triangles with a non-finite corner are dropped.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/renderer.h"

namespace tt {

// True when every vertex lies inside `bounds` (nothing to clip).
bool allInside(const DrawVertex* vertices, int vertexCount, Rect bounds);

// True when the two triangles at indices[0..5] make one upright rectangle that SDL's software
// renderer copies: the second starts with the first's first and third corners, the four
// corners are those of an axis-aligned rectangle, the texture lies square on it (u changes
// along x only, v along y only) and all four corners have one colour.
bool isUprightRectangle(const DrawVertex* vertices, const int* indices);

// The triangles of (vertices, indices) cut to `bounds`, as new vertices and indices.
void clipTriangles(const DrawVertex* vertices, const int* indices, int indexCount, Rect bounds,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices);

// False when SDL's software renderer can fill every triangle as it is (a texture of
// textureWidth x textureHeight texels). Otherwise the triangles with the too large ones
// halved until they fit, as new vertices and indices; one that still does not fit after a
// few thousand pieces (texture coordinates far outside 0..1) is left out.
bool splitForSoftwareFill(const DrawVertex* vertices, const int* indices, int indexCount,
                          int textureWidth, int textureHeight, std::vector<DrawVertex>& outVertices,
                          std::vector<int>& outIndices);

}  // namespace tt
