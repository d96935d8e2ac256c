/*
 * Finds, shows and puts away the picture that stands for an item on a station.
 */
#include "stage/stations/station_picture.h"

#include "platform/transform.h"

namespace stage {

int findStationPicture(const std::vector<tt::Ref<tt::GameObject>>& pictures,
                       const std::string& itemName) {
  // Empty entries are skipped but keep their number, so the result indexes the caller's list
  // directly.
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
    if (pictures[i] && pictures[i]->name() == itemName) return i;
  return -1;
}

void attachStationPicture(tt::GameObject& picture, tt::Transform& item) {
  picture.setActive(true);
  picture.transform().setParent(&item, true);
}

void parkStationPicture(tt::GameObject& picture, tt::Transform* home,
                        const tt::GameObject* parking) {
  picture.setActive(false);
  picture.transform().setParent(home, true);
  // Set after the change of parent, as a world position.
  if (parking) picture.transform().setPosition(parking->transform().position());
}

}  // namespace stage
