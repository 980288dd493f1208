/*
 * Registers the human keeper's goal kick through the shared field list.
 */
#include "goalkeepers/PlayerGolieKick.h"

#include "platform/core/Registry.h"

REGISTER_COMPONENT(PlayerGolieKick) { RegisterGoalKickFields<PlayerGolieKick>(r); }
