#pragma once
// Dresses the match: on load, makes the kit-dependent meshes and pictures
// (player parts, radar markers) for the teams the menu chose, and paints
// those two teams' flags.
#include "content/ArtCatalog.h"
#include "platform/core/Component.h"

namespace content {

class MatchArt : public platform::Component {
 public:
  void Awake() override;
  MatchSides sides;
};

// Hands the art to the render module's registries. Meshes are built at once;
// pictures are painted on first use. The fixed set is registered once; kit
// ids are replaced on every call.
void RegisterFixedArt();
void RegisterKitArt(const MatchSides& sides);
void RegisterContentArt(const MatchSides& sides);

}  // namespace content
