// A marker scene data may put beside an area; it has no behaviour.
#pragma once

#include "platform/component.h"

class PlacingObjectDataEventHandler : public tt::Component {};
