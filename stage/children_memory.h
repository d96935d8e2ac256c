// The children travel: what each child wears, which place she is out in (a child is in at most
// one place at a time) and the toys she holds go with her from place to place, kept in the
// save named "children".
//
// Rules:
// - A child is a character that is a boy or a girl (the grown-ups of a place stay there).
// - Leaving or saving a place (keep) records each child's clothes, whether she is out in
//   this place, and what her hands hold. A toy a child holds goes where she goes; a toy
//   put down lies in the place where it was put down, also when that is not its own place.
// - Entering a place: each child wears what she wore last; a child out in another place waits
//   in this place's bar; a toy she holds is in her hand here; a toy of this place that lies
//   in another place, or travels with a child who is out elsewhere, is not here.
// - Only a plain toy can travel (pictures and a collider, no strings, no clothes): it is built
//   in the new place from its own place's scene data (addVisitors, before the scene wakes)
//   and can be put on every area and hand there. A held toy that cannot travel stays where
//   it is, and the log says so.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

class CharacterManager;
class Interactable;

namespace children_memory {

inline constexpr const char* kSaveName = "children";

bool isChild(const CharacterManager& character);
// The build hook: the toys from other places that are in `place` (lying there, or in the
// hands of a child who can be there).
void addVisitors(tt::Engine& engine, const std::string& place);
// After the place's own save is back. True when it put an item that had not started yet
// somewhere (its Start runs in the next frame; arrive again then).
// `items`: the scene's items when the caller has just walked it (else it walks it).
bool arrive(const std::string& place, const std::vector<Interactable*>* items = nullptr);
// Before the place is saved.
void keep(const std::string& place);
// The place starts again: a child out there goes back to the bar (in her own clothes), the
// place's own toys go home to it, wherever they are, and the toys from elsewhere that lay
// there go back to their places.
void startAgain(const std::string& place);

}  // namespace children_memory
