#include "tools/monkey/return_dump.h"

#include <cmath>
#include <map>
#include <set>

namespace monkey {

namespace {

constexpr double kTolerance = 1e-3;

const tt::Json& listOf(const tt::Json& j, const char* key) {
  static const tt::Json kNone = tt::Json::array();
  const auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : kNone;
}

// Numbers within the tolerance (angles the short way round), the rest exactly.
bool same(const tt::Json& a, const tt::Json& b) {
  if (a.is_number() && b.is_number()) {
    const double d = std::fabs(a.get<double>() - b.get<double>());
    return d <= kTolerance || std::fabs(d - 360) <= kTolerance;
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!same(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      const auto other = b.find(it.key());
      if (other == b.end() || !same(*it, *other)) return false;
    }
    return true;
  }
  return a == b;
}

// Component types whose every field is the sound, the animation or the finger of the moment.
const std::set<std::string> kTransientTypes = {
    "Animator", "ItemMover", "CharacterBarController", "ScreenFader", "ClockScript",
};

// "Type.field" pairs that are transient or caches (see the header).
const std::set<std::string> kTransientFields = {
    "AudioSource.clip",
    "AudioSource.panStereo",
    "AudioSource.isPlaying",
    "AudioSource.isPaused",
    "AudioSource.time",
    "AudioSource.playCount",
    "AudioSource.oneShotCount",
    "AudioSource.lastClip",
    "AudioSource.clipPlays",
    "AudioSource.volume",  // a bed of sound fading in
    "ParticleSystem.isPlaying",
    "ParticleSystem.emittedCount",
    "ParticleSystem.particleCount",
    "CameraController.CameraStartingPostion",
    "CameraController.TouchStartingPosition",
    "CameraController.currentTouchPosition",
    "CameraController.onTouchMove",
    "CameraController.currentFingerID",
    "DartSceneLoaded.leaving",
    // The settings close on a return.
    "SettingScript.settingPopUpEnabled",
    "Button.interactable",
    "DemoHand.idle",
    "EventSystem.selected",
    // A tap under way closes its object's collider until it ends.
    "BoxCollider2D.enabled",
    "CircleCollider2D.enabled",
    "PolygonCollider2D.enabled",
    "CapsuleCollider2D.enabled",
    "Interactable.boundsArea",
    "Interactable.screenHeightFromCenter",
    "Interactable.lastInteractedWithObject",
    "Interactable.initParent",
    "Interactable.initSortingOrder",
    "PlacingObjectData.myCollider2D",
    "PlacingObjectData.sortingOrderOfPlacingObject",
    "SortOrderManager.highestSortOrder",
    "HookControllerScript.directionName",
    "HookControllerScript.dir",
    "HookControllerScript.pressed",  // an arrow held as the place was left is let go
    "HookControllerScript.tempButton",
    "BagScanningHandler.index",
    "WeightMeasuringHandler.index",
    "MusicDiskPlacementScript.disk",
    "LineRenderer.points",
    "SwitcherObject.tmp",        // the music's volume, taken again at the next switch-on
    "HutLoaderScript.isMoving",  // the walk in or out, under way
    // A character's fold follows her place at the end of the frame she moved in.
    "SpriteRenderer.foldTop",
    "SpriteRenderer.foldBottom",
    "SpriteRenderer.foldKept",
    "SpriteRenderer.foldCut",
    // A tethered toy's string stays on the drag layer after its toy was put down, until the
    // toy goes home; a return draws it on its own layer again.
    "LineRenderer.sortingLayerName",
    // Kept in the preferences: an instrument found counts once only where the music is
    // unlocked, and again on each visit elsewhere (the kitchen's hidden game, as designed).
    "PlayDrumSoundScript.isForHiddenGame",
};

// The same fields on every kind of item (their component types vary).
const std::set<std::string> kTransientItemFields = {
    "boundsArea", "screenHeightFromCenter", "lastInteractedWithObject",
    "initParent", "initSortingOrder",       "mySpriteRenderer",
};

const std::set<std::string> kTransientStatics = {
    "CameraController.stop", "RateUsScript.iterationCounter", "ItemMover.previousPosition",
    "GameManager.gamePaused"};

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const tt::Json* componentOf(const tt::Json& o, const char* type) {
  for (const tt::Json& c : listOf(o, "components"))
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// A place: a scene with a character bar (a menu or a minigame is not kept).
bool isPlace(const tt::Json& dump) {
  for (const tt::Json& o : listOf(dump, "objects"))
    if (componentOf(o, "CharacterBarController")) return true;
  return false;
}

// Left while a pop-up (the settings, an offer, the minigame menu) had switched the room off:
// the return opens without it, everything on again.
bool leftWithAPopUp(const tt::Json& dump) {
  for (const tt::Json& o : listOf(dump, "objects"))
    if (const tt::Json* c = componentOf(o, "EnableDisableItems"))
      if (c->contains("switchOffs") && (*c)["switchOffs"].is_array() && !(*c)["switchOffs"].empty())
        return true;
  return false;
}

// On a screen canvas (its root's name ends in "Canvas").
bool onACanvas(const std::string& path) {
  return endsWith(path.substr(0, path.find('/')), "Canvas");
}

bool underBar(const std::string& path) {
  return startsWith(path, "Main Camera/CharacterBar");
}

// The screen buttons ride up with the open bar.
bool ridesWithTheBar(const std::string& path) {
  return startsWith(path, "Canvas/CharacterButton");
}

// The minigame menu opens folded.
bool inTheMinigameMenu(const std::string& path) {
  return startsWith(path, "Canvas/CharacterButton/MinigameMenu");
}

// The paths of the objects an animator moves (those with one and everything below them), and
// of the strings of tethered toys, which follow their toys as they swing.
std::set<std::string> animated(const tt::Json& dump) {
  std::set<std::string> out;
  for (const tt::Json& o : listOf(dump, "objects"))
    for (const tt::Json& c : listOf(o, "components"))
      if (c.value("type", "") == "Animator" || c.value("type", "") == "ThreadRenderer" ||
          c.value("type", "") == "EyeScript")
        out.insert(o.value("path", ""));
  return out;
}

bool movedByAnimator(const std::set<std::string>& animatedPaths, const std::string& path) {
  for (std::string p = path;;) {
    if (animatedPaths.count(p)) return true;
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos) return false;
    p.resize(slash);
  }
}

}  // namespace

std::vector<std::string> returnDumpDifferences(const tt::Json& before, const tt::Json& after) {
  std::vector<std::string> out;
  if (!isPlace(before) || !isPlace(after)) return out;
  const bool popUp = leftWithAPopUp(before);
  auto differ = [&](const std::string& who, const std::string& what, const tt::Json& x,
                    const tt::Json& y) {
    out.push_back(who + ": " + what + " was " + x.dump() + ", is " + y.dump());
  };

  std::map<std::string, const tt::Json*> was, is;
  for (const tt::Json& o : listOf(before, "objects")) was[o.value("path", "")] = &o;
  for (const tt::Json& o : listOf(after, "objects")) is[o.value("path", "")] = &o;
  const std::set<std::string> animatedBefore = animated(before), animatedAfter = animated(after);

  for (const auto& [path, xp] : was) {
    if (underBar(path) || inTheMinigameMenu(path)) continue;
    const auto found = is.find(path);
    if (found == is.end()) {
      out.push_back(path + ": gone after the return");
      continue;
    }
    const tt::Json& x = *xp;
    const tt::Json& y = *found->second;
    for (const char* f : {"activeSelf", "parent", "tag", "layer"})
      if (!(popUp && onACanvas(path) && std::string(f) == "activeSelf") &&
          !same(x.value(f, tt::Json()), y.value(f, tt::Json())))
        differ(path, f, x.value(f, tt::Json()), y.value(f, tt::Json()));
    const bool hidden = !x.value("activeInHierarchy", true) && !y.value("activeInHierarchy", true);
    if (hidden) continue;
    const bool moved =
        movedByAnimator(animatedBefore, path) || movedByAnimator(animatedAfter, path);
    if (path == "Main Camera") {
      // The view's height follows the bar; how far it is panned is kept.
      if (!same(x["localPosition"][0], y["localPosition"][0]))
        differ(path, "localPosition.x", x["localPosition"][0], y["localPosition"][0]);
    } else if (!moved) {
      for (const char* f : {"localPosition", "localRotation", "scale"})
        if (!same(x.value(f, tt::Json()), y.value(f, tt::Json())))
          differ(path, f, x.value(f, tt::Json()), y.value(f, tt::Json()));
    }
    const tt::Json& sx = listOf(x, "spriteRenderers");
    const tt::Json& sy = listOf(y, "spriteRenderers");
    if (sx.size() != sy.size()) {
      differ(path, "spriteRenderers", sx, sy);
    } else {
      for (size_t i = 0; i < sx.size(); ++i)
        for (auto it = sx[i].begin(); it != sx[i].end(); ++it) {
          if (moved && (it.key() == "color" || it.key() == "sprite" || it.key() == "enabled"))
            continue;
          const tt::Json other = sy[i].value(it.key(), tt::Json());
          if (!same(*it, other)) differ(path, "spriteRenderers." + it.key(), *it, other);
        }
    }

    // Components by type and their order among those of the type.
    std::map<std::string, std::vector<const tt::Json*>> theirs;
    for (const tt::Json& c : listOf(y, "components")) theirs[c.value("type", "")].push_back(&c);
    std::map<std::string, size_t> seen;
    for (const tt::Json& c : listOf(x, "components")) {
      const std::string type = c.value("type", "");
      const size_t n = seen[type]++;
      if (kTransientTypes.count(type)) continue;
      const auto list = theirs.find(type);
      if (list == theirs.end() || n >= list->second.size()) {
        out.push_back(path + ": its " + type + " is gone after the return");
        continue;
      }
      const tt::Json& d = *list->second[n];
      const bool item = c.contains("keepId");
      for (auto it = c.begin(); it != c.end(); ++it) {
        if (kTransientFields.count(type + "." + it.key())) continue;
        if (popUp && (it.key() == "enabled" || it.key() == "switchOffs" ||
                      (type == "Image" && it.key() == "color")))
          continue;
        if (item && kTransientItemFields.count(it.key())) continue;
        if (type == "SpriteRenderer" && moved &&
            (it.key() == "color" || it.key() == "sprite" || it.key() == "enabled"))
          continue;
        if (type == "RectTransform" && it.key() == "anchoredPosition" && ridesWithTheBar(path))
          continue;
        const tt::Json other = d.value(it.key(), tt::Json());
        if (!same(*it, other)) differ(path, type + "." + it.key(), *it, other);
      }
    }
  }
  for (const auto& [path, y] : is)
    if (!underBar(path) && !inTheMinigameMenu(path) && !was.count(path))
      out.push_back(path + ": new after the return");

  for (const char* part : {"statics", "prefs"}) {
    const tt::Json x = before.value(part, tt::Json::object());
    const tt::Json y = after.value(part, tt::Json::object());
    std::set<std::string> keys;
    for (auto it = x.begin(); it != x.end(); ++it) keys.insert(it.key());
    for (auto it = y.begin(); it != y.end(); ++it) keys.insert(it.key());
    for (const std::string& k : keys) {
      if (std::string(part) == "statics" && kTransientStatics.count(k)) continue;
      const tt::Json a = x.value(k, tt::Json()), b = y.value(k, tt::Json());
      if (!same(a, b)) differ(std::string(part) + " " + k, "value", a, b);
    }
  }
  return out;
}

}  // namespace monkey
