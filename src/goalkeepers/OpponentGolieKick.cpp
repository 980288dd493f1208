/*
 * Registers the computer keeper's goal kick through the shared field list.
 */
#include "goalkeepers/OpponentGolieKick.h"

#include "platform/core/Registry.h"

REGISTER_COMPONENT(OpponentGolieKick) { RegisterGoalKickFields<OpponentGolieKick>(r); }
