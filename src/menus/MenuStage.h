#pragma once
#include "content/ArtCatalog.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Guimanager;

// The stadium behind the menu: the camera circles the pitch slowly from the
// stands, and while a team is being picked it comes down to the two players
// on the pitch, who wear the chosen kits and turn slowly.
class MenuStage : public platform::Component {
 public:
  platform::Ref<Guimanager> guimanager;
  platform::Ref<platform::GameObject> homePlayer, awayPlayer;
  // The wide view circles the centre spot on an ellipse inside the stands.
  float orbitLength = 48;      // along the pitch
  float orbitWidth = 33;       // across it
  float orbitHeight = 13;
  float orbitSpeed = 4;        // degrees a second
  float turnSpeed = 28;        // the players' turn, degrees a second
  float glide = 2.5f;          // how fast the camera moves between views (1/s)

  void LateUpdate() override;

 private:
  enum class View { Wide, Home, Away };
  View view() const;
  void dress();
  float angle_ = 200;
  content::MatchSides dressed_{-1, -1, false};
};
