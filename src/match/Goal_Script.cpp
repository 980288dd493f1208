/*
 * Deforms the goal net around a ball in the trigger and raises the ball's drag meanwhile. Start
 * saves the resting vertices and normals, each trigger stay rebuilds the bulge from them, and the
 * exit puts back both the net and the saved drag.
 */
#include "match/Goal_Script.h"

#include <algorithm>

#include "content/MatchTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

REGISTER_COMPONENT(Goal_Script) { r.field("red", &Goal_Script::red); }

Mesh* Goal_Script::net() const {
  MeshRenderer* r = red.get();
  return r ? r->EditableMesh() : nullptr;  // this goal's own copy of the shared net
}

void Goal_Script::Start() {
  Mesh* mesh = net();
  if (!mesh) return;
  arrayOriginalVertices = mesh->vertices();
  normals_ = mesh->normals();
}

void Goal_Script::OnTriggerEnter(Collider& other) { OnTriggerStay(other); }

void Goal_Script::OnTriggerStay(Collider& other) {
  if (other.gameObject()->CompareTag(match_tags::kNetContact)) Bulge(other);
}

void Goal_Script::Bulge(Collider& other) {
  Mesh* mesh = net();
  // The saved vertices are indexed alongside the mesh's, so the counts must match; this also
  // covers a net that Start could not read.
  if (!mesh || arrayOriginalVertices.empty() || mesh->vertices().size() != arrayOriginalVertices.size()) return;
  const Transform* space = red->transform();
  const Vector3 ball = other.transform()->position();
  const Vector3 local = space->InverseTransformPoint(ball);
  std::vector<Vector3>& moved = moved_;
  // Starting from the resting shape each time keeps successive bulges from adding up.
  moved = arrayOriginalVertices;
  bool touched = false;
  for (size_t i = 0; i < moved.size(); ++i) {
    const Vector3 p = arrayOriginalVertices[i];
    // Reach is measured in world units, while the shift below is in the net's own space.
    const float d = Distance(space->TransformPoint(p), ball);
    const Vector3 toBall = local - p;
    // Only where the ball is on the inner side of the net at that vertex.
    if (d < kReach && i < normals_.size() && glm::dot(toBall, normals_[i]) > 0) {
      // On an unscaled net the shift is d / (d + 0.1): 0.95 at distance 1.9 and 0.8 at 0.4.
      // Vertices nearer than 0.9 therefore go past the ball's centre.
      moved[i] = p + toBall / (d + kSoftening);
      touched = true;
    }
  }
  if (touched)
    if (Rigidbody* body = other.attachedRigidbody()) {
      // The drag is saved once per body; saving it again on the next stay would record kNetDrag as
      // the ball's own.
      auto it = std::find_if(held_.begin(), held_.end(), [body](const HeldBall& h) { return h.body.get() == body; });
      if (it == held_.end()) held_.push_back({body, body->drag});
      body->drag = kNetDrag;
    }
  // Also runs when no vertex was touched, which returns the net to rest.
  mesh->SetVertices(moved);
}

void Goal_Script::OnTriggerExit(Collider& other) {
  if (!other.gameObject()->CompareTag(match_tags::kNetContact)) return;
  if (Mesh* mesh = net(); mesh && mesh->vertices().size() == arrayOriginalVertices.size())
    mesh->SetVertices(arrayOriginalVertices);
  Rigidbody* body = other.attachedRigidbody();
  for (auto it = held_.begin(); it != held_.end();)
    if (!it->body || it->body.get() == body) {
      if (Rigidbody* b = it->body.get()) b->drag = it->drag;
      it = held_.erase(it);
    } else {
      ++it;
    }
}
