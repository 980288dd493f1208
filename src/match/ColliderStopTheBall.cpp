/*
 * Searches a collision's contacts for the ball and clears its linear and angular velocity, leaving
 * other objects' motion alone.
 */
#include "match/ColliderStopTheBall.h"

#include "content/MatchTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

REGISTER_COMPONENT(ColliderStopTheBall) {}

void ColliderStopTheBall::OnCollisionEnter(const Collision& collision) {
  for (const ContactPoint& contact : collision.contacts) {
    Collider* other = contact.otherCollider;
    if (!other || !other->gameObject()->CompareTag(match_tags::kBall)) continue;
    if (Rigidbody* rb = other->gameObject()->GetComponent<Rigidbody>()) {
      rb->setVelocity(Vector3(0));
      rb->setAngularVelocity(Vector3(0));
    }
    // One match is enough, since several contact points can belong to the same ball.
    return;
  }
}
