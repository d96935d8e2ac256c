// Compares the whole state dumps taken as a place was left and right after it was back
// (tinytrips --revisit-dumps), so that a piece of state the save forgot shows up even when
// nobody thought of keeping it: every object (by path), its place, size, turn, whether it is
// shown, its pictures, every registered field of every component, the class-level fields and
// the preferences. Only a place is compared (a menu or a minigame is not kept).
//
// Left out, as legitimately different after a return:
// - time and counters: the frame, the time, the log, the analytics, the scene loads, the count
//   of scene loads the rate-us prompt keeps, the clock's hands;
// - sounds and particles: every field an AudioSource or a ParticleSystem changes by playing,
//   the sound manager's play log;
// - animations: an Animator's own fields, and the place, turn, size and pictures (shown, look,
//   colour) of what an animator or a blink moves (the object that has one and all below it;
//   the items among them are compared by kept_state.h);
// - the character bar (it opens closed) and the screen buttons that ride up with it, the
//   minigame menu (it opens folded), the view's height, the fade in and what it blocks
//   (buttons not yet answering, the pan locked, the game paused by the settings), fingers
//   (where a touch or a drag began, a crane arrow held), a dart board on its way to the darts, the
//   hut's walk under way, a character's fold (it follows her place at the end of the frame she
//   moved);
// - scratch values: the music's volume a switch took at its last switch-on;
// - the shape of a tethered toy's string and its draw layer (left on the drag layer after a
//   drop until its toy goes home), an instrument's hidden-game mark (kept in the preferences);
// - caches a component fills at its first use or its Start (a bounds size, a collider found,
//   the area an item touched last, the draw order an area hands out next, the last picture or
//   disk a station used, the highest draw order a sort saw, the crane arrow held last);
// - a tap under way: it closes its object's collider until it ends;
// - a pop-up open as the place was left (the settings, an offer, the minigame menu): the
//   return opens without it, so what it switched off (components, the screen buttons' look,
//   what the canvases show) is on again;
// - objects hidden in both dumps: only whether they are shown and where they hang count;
// - world positions (the local ones are compared: the world follows).
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace monkey {

std::vector<std::string> returnDumpDifferences(const tt::Json& before, const tt::Json& after);

}  // namespace monkey
