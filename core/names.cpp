/*
 * Looks up scene names by number and compares the project settings with the names the code relies
 * on. The check is handed to ProjectSettings during static initialisation, so nothing here calls
 * it directly. It collects every problem instead of stopping at the first, and an empty result
 * means agreement.
 */
#include "core/names.h"

#include <algorithm>

#include "platform/scene_data/project_settings.h"

// The index is the position in kByNumber, not the digit in the text: 7 gives "5-Sea port". The
// range is tested before the cast, as a negative number would become a huge index.
const char* sceneName(int number) {
  if (number < 0 || number >= kSceneNumberCount) return "";
  return scene::kByNumber[static_cast<size_t>(number)];
}

namespace {
bool contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}
}  // namespace

std::vector<std::string> checkProjectNames(const tt::ProjectSettings& settings) {
  std::vector<std::string> problems;

  // The game's sorting layers, all present and in this order (other layers may sit between).
  size_t next = 0;
  // next is the position of the last layer found in order. If Drag_Layer sits at 1 and
  // Character_Layer at 3, next is 3 when Drag_Layer is tested, so 1 < 3 reports it. next then
  // stays 3, so one misplaced layer does not lower the bar for those after it.
  for (const char* layer : sortingLayer::kBottomToTop) {
    const auto& list = settings.sortingLayers;
    const auto at = std::find(list.begin(), list.end(), layer);
    if (at == list.end()) {
      // "Default" is built in: the engine adds it at the bottom when the list leaves it out.
      if (std::string(layer) != sortingLayer::kDefault)
        problems.push_back("the sorting layer " + quoted(layer) + " is missing");
      continue;
    }
    const size_t index = static_cast<size_t>(at - list.begin());
    if (index < next)
      problems.push_back("the sorting layer " + quoted(layer) + " is out of order");
    else
      next = index;
  }

  for (const char* t : tag::kAll)
    if (!settings.hasTag(t)) problems.push_back("the tag " + quoted(t) + " is missing");

  const std::pair<int, const char*> layers[] = {
      {physicsLayer::kInteractableObjectNumber, physicsLayer::kInteractableObject},
      {physicsLayer::kTappableObjectNumber, physicsLayer::kTappableObject}};
  for (const auto& [number, name] : layers) {
    const auto it = settings.physicsLayers.find(number);
    if (it == settings.physicsLayers.end() || it->second != name)
      problems.push_back("the physics layer " + std::to_string(number) + " must be " +
                         quoted(name));
  }

  for (int n = 0; n < kSceneNumberCount; ++n) {
    const std::string name = sceneName(n);
    // The size test comes first so that a short list is reported and not read past its end. Extra
    // scenes after the numbered ones are accepted.
    if (n >= static_cast<int>(settings.scenes.size()) || settings.scenes[n] != name)
      problems.push_back("scene number " + std::to_string(n) + " must be " + quoted(name));
  }
  for (const char* name : scene::kNamedOnly)
    if (!contains(settings.namedScenes, name) && !contains(settings.scenes, name))
      problems.push_back("the scene " + quoted(name) + " is missing");
  return problems;
}

// The value is unused; initialising it is what runs the registration.
static const bool kChecked = [] {
  tt::ProjectSettings::addCheck(checkProjectNames);
  return true;
}();
