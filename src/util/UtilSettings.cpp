/*
 * Checks the stored link at each call, so no earlier answer is reused.
 */
#include "util/UtilSettings.h"

#include "platform/services/Web.h"

namespace UtilSettings {

std::string StorePageLink() {
  std::string stored = storePage.Get();
  return platform::Web::IsWebLink(stored) ? stored : kDefaultStorePage;
}

}  // namespace UtilSettings
