/*
 * Queues a scene's vector art before the scene opens: start() clears the ArtCache counters, builds
 * the scene aside and requests a raster for each enabled vector sprite. progress(), done() and
 * finish() then just ask the cache, so they cover everything it was asked for since that reset.
 */
#include "platform/render/art_preload.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/art_cache.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace tt {

namespace {
int gRequested = 0;
}

bool ArtPreload::start(Engine& engine, const std::string& sceneName, std::string* error) {
  ArtCache::get().resetProgress();
  gRequested = 0;
  return engine.buildAside(
      sceneName,
      [](const std::vector<GameObject*>& roots) {
        Camera* camera = nullptr;
        // The first camera found stays unless it is untagged and a tagged one follows, so the
        // first tagged camera wins.
        for (GameObject* r : roots)
          for (Camera* c : r->getComponentsInChildren<Camera>())
            if (!camera || (c->gameObject().compareTag("MainCamera") &&
                            !camera->gameObject().compareTag("MainCamera")))
              camera = c;
        const float size = camera ? camera->orthographicSize : 5.0f;
        // A 1080 pixel high screen and size 5 give 1080 / 10 = 108 pixels per unit.
        const float viewPixelsPerUnit = Screen::height() / (2 * std::max(size, 1e-6f));
        const int before = ArtCache::get().progress().requested;
        for (GameObject* r : roots)
          for (SpriteRenderer* s : r->getComponentsInChildren<SpriteRenderer>()) {
            if (!s->sprite || !s->sprite->isVector() || !s->enabled()) continue;
            // The same scale as drawing takes: the object's larger axis.
            const Mat4& m = s->transform().localToWorld();
            // Lengths of the matrix's x and y axes, so rotation does not change the scale.
            float sx = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
            float sy = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5]);
            s->sprite->requestRaster(viewPixelsPerUnit * std::max(sx, sy));
          }
        gRequested = ArtCache::get().progress().requested - before;
      },
      error);
}

float ArtPreload::progress() {
  return ArtCache::get().progress().fraction();
}

bool ArtPreload::done() {
  return ArtCache::get().progress().done();
}

void ArtPreload::finish() {
  ArtCache::get().waitAll();
}

int ArtPreload::requested() {
  return gRequested;
}

}  // namespace tt
