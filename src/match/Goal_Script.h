#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

// The net bulge, on each goal: while an object tagged "Ball" is in the goal's
// trigger, the net's vertices near it on its inner side are drawn toward it,
// and the ball is slowed by a heavy drag. When it leaves, the net and the
// ball's drag are as they were.
class Goal_Script : public platform::Component {
 public:
  static constexpr float kReach = 3;       // vertices farther than this stay put
  static constexpr float kSoftening = 0.1f;
  static constexpr float kNetDrag = 3;

  platform::Ref<platform::MeshRenderer> red;  // the net
  std::vector<platform::Vector3> arrayOriginalVertices;  // the net at rest, in its own space

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void Bulge(platform::Collider& other);
  platform::Mesh* net() const;
  std::vector<platform::Vector3> normals_;
  struct HeldBall {
    platform::Ref<platform::Rigidbody> body;
    float drag = 0;  // its own, given back when it leaves
  };
  std::vector<HeldBall> held_;
  std::vector<platform::Vector3> moved_;  // the bulged net, kept: it is redone every frame the ball is in
};
