/*
 * Registers the human keeper's save component through the shared keeper field list.
 */
#include "goalkeepers/PlayerGolie.h"

#include "platform/core/Registry.h"

REGISTER_COMPONENT(PlayerGolie) { RegisterKeeperFields<PlayerGolie>(r); }
