/*
 * Registers the computer keeper's save component through the shared keeper field list.
 */
#include "goalkeepers/OpponentGolie.h"

#include "platform/core/Registry.h"

REGISTER_COMPONENT(OpponentGolie) { RegisterKeeperFields<OpponentGolie>(r); }
