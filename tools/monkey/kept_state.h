// Compares the state dumps taken as a place was left and right after it was back
// (tinytrips --revisit-dumps), and names every difference in what the place keeps: items by
// their keepId (where each hangs and stands, its size and turn, how it is drawn, whether it can
// be taken and lies on the floor, what a character wears), lockers, switchers (and what they
// show), state changers and dispensers by their paths.
//
// Left out, as the place comes back with them settled anew: the character bar (it opens
// closed, so the size and draggability of the children waiting in it), animations, sounds,
// particles, the view's height, and anything that is not kept (see docs/saves.md).
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace monkey {

std::vector<std::string> keptStateDifferences(const tt::Json& before, const tt::Json& after);

}  // namespace monkey
