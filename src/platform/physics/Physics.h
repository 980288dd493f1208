#pragma once
// Scene queries and the project's physics settings (layers that do not meet,
// gravity). Queries see the current PhysicsWorld as of its last step, plus the
// objects created, moved or switched since.
#include <limits>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
  GameObject* gameObject() const;
  Transform* transform() const;
};

namespace Physics {
inline constexpr int kAllLayers = -1;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest collider along the ray; false when nothing is hit (or no world
// is running). Triggers are hit unless `hitTriggers` is false.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
             int layerMask = kAllLayers, bool hitTriggers = true);
// Every collider overlapping the sphere, in scene order.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers, bool hitTriggers = true);

// A mask with the named layers' bits; unknown names add nothing.
int LayerMask(const std::vector<std::string>& layerNames);

// The collision matrix: which layers meet (all do by default).
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
bool LayersMeet(int layerA, int layerB);
unsigned MatrixVersion();  // bumped on every change, so worlds re-filter their pairs

Vector3 Gravity();
void SetGravity(Vector3 g);

// Reads the settings file: {"layers": [names], "ignore": [[a, b], ...],
// "gravity": [x, y, z]}, every key optional. On a fault nothing changes and
// `error` names the file and the field.
bool LoadSettings(const std::string& file, std::string* error);
void ResetSettings();  // all layers meet, standard gravity

// Sets the `--push` hook: the object's Rigidbody gets the velocity.
void InstallPushHook();
}  // namespace Physics

}  // namespace platform
