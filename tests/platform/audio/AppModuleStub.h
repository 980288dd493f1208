/*
 * Gives access to one process-wide, modifiable list of registered app modules.
 */
#pragma once
#include <vector>

#include "platform/app/App.h"

namespace platform {
std::vector<AppModule>& RegisteredAppModules();
}  // namespace platform
