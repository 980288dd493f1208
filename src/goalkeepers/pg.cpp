/*
 * Registers pg with the same keeper fields as PlayerGolie.
 */
#include "goalkeepers/pg.h"

#include "platform/core/Registry.h"

REGISTER_COMPONENT(pg) { RegisterKeeperFields<pg>(r); }
