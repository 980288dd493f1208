#pragma once
// A view into the scene. Of the enabled cameras on active objects, the one
// of highest depth draws (the first in scene order on a tie); components
// switch cameras on and off to cut between views. The camera looks along its
// object's forward (+z) axis.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Camera final : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  Color clearColor{0.49f, 0.67f, 0.86f, 1};  // the sky behind everything

  static Camera* Current();  // the camera that draws; null when none
  static Camera* main();     // the first enabled camera tagged "MainCamera"
  static std::vector<Camera*> allCameras();  // enabled, on active objects, in scene order

  float aspect() const;  // the screen's width / height
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
  glm::mat4 projectionMatrix(float aspect) const;
  // Pixels from the bottom left; z is the distance in front of the camera
  // (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // 0..1 across the view from the bottom left; z as above.
  Vector3 WorldToViewportPoint(Vector3 world) const;
};

}  // namespace platform
