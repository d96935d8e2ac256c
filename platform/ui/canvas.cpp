/*
 * Keeps the enabled canvases in one list and walks each canvas's object tree to draw it. OnEnable
 * and OnDisable maintain the list, and activeTopmostFirst hands out a sorted copy. walk passes
 * layout and clip rectangle down from parent to child; draw runs on it, and so does the event
 * system's hit search, so a change to the traversal alters both what is seen and what can be
 * pressed.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sorting_layers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace tt {

static const Registration<Canvas> kCanvasType("Canvas", [](ComponentTable<Canvas>& t) {
  t.setting("referenceResolution", &Canvas::referenceResolution,
            "the screen size the UI is laid out for", "reference pixels");
  t.setting(
      "matchWidthOrHeight", &Canvas::matchWidthOrHeight,
      "how the UI scales on other screens: 0 follows the width, 1 the height, between blends them",
      "0..1");
  t.setting("sortingLayerName", &Canvas::sortingLayerName, "the sorting layer the UI is drawn in",
            "a layer name");
  t.setting("sortingOrder", &Canvas::sortingOrder,
            "order among canvases and sprites of its layer: higher in front", "any int");
});
static const Registration<RectMask2D> kRectMaskType("RectMask2D", {});

namespace {
std::vector<Canvas*>& enabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}

Rect intersect(const Rect& a, const Rect& b) {
  Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
         {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  // Rectangles that do not overlap give an empty one, not a negative size: x 0..10 with 20..30
  // yields min 20 and max 10, and max is raised to 20.
  if (r.max.x < r.min.x) r.max.x = r.min.x;
  if (r.max.y < r.min.y) r.max.y = r.min.y;
  return r;
}
}  // namespace

float Canvas::scaleFactor() const {
  float rw = std::max(referenceResolution.x, 1.f), rh = std::max(referenceResolution.y, 1.f);
  // Blending logarithms lets opposite ratios cancel: twice the reference width at half its height,
  // blended at 0.5, gives 2^0 = 1, where a plain average would give 1.25.
  float logW = std::log2(Screen::width() / rw);
  float logH = std::log2(Screen::height() / rh);
  return std::exp2(lerp(logW, logH, clamp01(matchWidthOrHeight)));
}

std::vector<Canvas*> Canvas::activeTopmostFirst() {
  std::vector<Canvas*> out = enabledCanvases();
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    int la = a->drawLayer(), lb = b->drawLayer();
    if (la != lb) return la > lb;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    // Creation order settles equal keys, since std::sort keeps no order among ties.
    return a->creationNumber() > b->creationNumber();
  });
  return out;
}

void Canvas::Awake() {
  // Presses must reach the UI even when the app did not add the input step itself.
  InputSystem::current();
}

void Canvas::OnEnable() {
  enabledCanvases().push_back(this);
  beginDrawing();
}

void Canvas::OnDisable() {
  std::erase(enabledCanvases(), this);
  endDrawing();
}

int Canvas::drawLayer() const {
  return SortingLayers::index(sortingLayerName);
}

void Canvas::walk(const Visitor& visit) const {
  walkFrom(gameObject(), RectTransform::layoutOf(gameObject()), nullptr, visit);
}

void Canvas::walkFrom(const GameObject& g, const UiLayout& layout, const Rect* clip,
                      const Visitor& visit) const {
  // activeSelf is enough here: an inactive parent has already ended the descent.
  if (!g.activeSelf()) return;
  if (!visit(g, layout, clip)) return;
  Rect ownClip;
  // The mask applies after its own object was visited, so it clips only descendants. clip then
  // points into this stack frame, so a visitor that needs the rectangle later must copy it, as
  // draw does.
  if (auto* mask = g.getComponent<RectMask2D>(); mask && mask->enabled()) {
    ownClip = clip ? intersect(*clip, layout.screen()) : layout.screen();
    clip = &ownClip;
  }
  for (Transform* c : g.transform().children()) {
    const GameObject& child = c->gameObject();
    if (child.getComponent<Canvas>()) continue;  // draws as its own canvas
    walkFrom(child, RectTransform::childLayout(layout, child), clip, visit);
  }
}

void Canvas::draw(Renderer& renderer) {
  const float h = static_cast<float>(Screen::height());
  bool clipping = false;
  Rect applied;  // y up, as last given to the renderer
  walk([&](const GameObject& g, const UiLayout& layout, const Rect* clip) {
    for (Graphic* gr : g.getComponents<Graphic>()) {
      if (!gr->isActiveAndEnabled()) continue;
      // Compares by value, because the clip pointer is only good during the visit. The renderer's
      // clip is touched only when the next graphic needs a different one.
      const bool same =
          clip ? clipping && applied.min == clip->min && applied.max == clip->max : !clipping;
      if (!same) {
        if (clip) {
          applied = *clip;
          // Flips to y down: at height 1080, y 100..300 becomes 780..980.
          Rect yDown{{clip->min.x, h - clip->max.y}, {clip->max.x, h - clip->min.y}};
          renderer.setClipRect(&yDown);
        } else {
          renderer.setClipRect(nullptr);
        }
        clipping = clip != nullptr;
      }
      gr->drawGraphic(renderer, layout);
    }
    return true;
  });
  // A clip left set would also cut what the renderer draws next.
  if (clipping) renderer.setClipRect(nullptr);
}

}  // namespace tt
