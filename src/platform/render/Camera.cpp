/*
 * Picks cameras out of the running scene and maps world points through the view and projection
 * matrices to viewport and then screen positions. The camera lists are gathered afresh on each
 * call, so switching a camera on or off shows at the next query.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace platform {

REGISTER_COMPONENT(Camera) {
  r.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("clearColor", &Camera::clearColor);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Runtime::Get().scene().FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  return out;
}

Camera* Camera::Current() {
  Camera* best = nullptr;
  // The strict comparison keeps the earlier camera when depths are equal.
  for (Camera* c : allCameras())
    if (!best || c->depth > best->depth) best = c;
  return best;
}

Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::aspect() const {
  int w = Input::screenWidth(), h = Input::screenHeight();
  // A screen without a size yet would divide by zero, so 16:9 stands in.
  return w > 0 && h > 0 ? static_cast<float>(w) / h : 16.0f / 9;
}

glm::mat4 Camera::viewMatrix() const {
  // The inverse of the camera's placement, scale left out.
  glm::mat4 world = glm::mat4_cast(transform()->rotation());
  world[3] = glm::vec4(transform()->position(), 1);
  return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  // Far is kept beyond near so the depth range never collapses: near 0.3 with far 0.1 gives far
  // 0.3003.
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(Clamp(fieldOfView, 0.1f, 179.0f)), aspect, n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
  glm::vec4 clip = projectionMatrix() * view;
  // Keeps the division finite for points level with the camera. Points behind it have a negative
  // w, which mirrors x and y, so check z before using them.
  float w = std::fabs(clip.w) > 1e-8f ? clip.w : 1e-8f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * Input::screenWidth(), v.y * Input::screenHeight(), v.z};
}

}  // namespace platform
