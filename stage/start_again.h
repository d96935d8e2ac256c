// "Start again", from the grown-ups' corner: a place, or the whole world, goes back to how its
// scene file has it.
//
// Rules:
// - A place started again loses its save; the children out there go back to the bar, its own
//   toys go home to it and the toys from elsewhere that lay there go back to their places
//   (children_memory::startAgain). The whole world loses every place's save and the
//   children's (their clothes too).
// - The place on screen, when there is one, is kept first (unless it is one of those started
//   again) and then opened anew, so what is on screen is what the saves say.
// - Returns whether the scene on screen is being opened again.
#pragma once

#include <string>
#include <vector>

namespace start_again {

bool place(const std::string& place);
bool world(const std::vector<std::string>& places);

}  // namespace start_again
