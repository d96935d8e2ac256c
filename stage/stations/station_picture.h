// The display picture a check-in station shows for the item on it: the first of the
// station's pictures named exactly like the item. It rides on the item while the station
// works and is parked again afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"

namespace stage {

// The position in `pictures` of the first one named `itemName`, or -1.
int findStationPicture(const std::vector<tt::Ref<tt::GameObject>>& pictures,
                       const std::string& itemName);

// Shows the picture and makes it a child of the item (keeping where it is drawn), so that it
// travels with the item.
void attachStationPicture(tt::GameObject& picture, tt::Transform& item);

// Hides the picture and puts it back under `home` at `parking` (either may be missing).
void parkStationPicture(tt::GameObject& picture, tt::Transform* home,
                        const tt::GameObject* parking);

}  // namespace stage
