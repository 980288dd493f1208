#pragma once
// One section of the crowd: fills the object's instanced renderer with its
// figures and bobs each of them along the clip its Animation plays (the
// crowd clips move the "Body" bone), every figure at its own phase.
#include <string>
#include <vector>

#include "content/Crowd.h"
#include "platform/core/Component.h"

namespace content {

class CrowdSection : public platform::Component {
 public:
  std::string section;  // the section's name in the crowd layout

  void Start() override;
  void LateUpdate() override;

 private:
  void Place();  // the figures' instances for this frame's clip time
  std::vector<CrowdFigure> figures_;
};

}  // namespace content
