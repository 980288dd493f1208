/*
 * Registers the component's four settings by name; the shadow has no behaviour of its own here.
 */
#include "platform/render/BlobShadow.h"

#include "platform/core/Registry.h"

namespace platform {

REGISTER_COMPONENT(BlobShadow) {
  r.field("radius", &BlobShadow::radius)
      .field("strength", &BlobShadow::strength)
      .field("ground", &BlobShadow::ground)
      .field("fadeHeight", &BlobShadow::fadeHeight);
}

}  // namespace platform
