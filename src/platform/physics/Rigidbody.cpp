/*
 * Holds the motion state that scripts set on a body between physics steps, and the list of live
 * bodies. Nothing here calls Bullet: pushBodyState hands the stored velocities over before a step,
 * and writeBack stores the results after it. The constructor and destructor keep the list and the
 * generation count in step, so that the world's sync can find new bodies and tell when a
 * collider's body must be looked up again.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/detail/Text.h"

namespace platform {
namespace {
// Never destroyed: scenes held by other statics may free components at exit.
std::vector<Rigidbody*>& Live() {
  static auto* live = new std::vector<Rigidbody*>;
  return *live;
}
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

unsigned& Generation() {
  static unsigned generation = 0;
  return generation;
}
}  // namespace

Rigidbody::Rigidbody() {
  Live().push_back(this);
  ++Generation();
}
Rigidbody::~Rigidbody() {
  // Erasing shifts the later entries down, which keeps the list in creation order.
  std::erase(Live(), this);
  ++Generation();
}
unsigned Rigidbody::generation() { return Generation(); }

const std::vector<Rigidbody*>& Rigidbody::All() { return Live(); }

void Rigidbody::reportBadInput(const std::string& what) {
  // Once per body: a script repeating the fault every frame would bury the log.
  if (reportedBadInput_) return;
  // One flag serves every kind of fault, so a bad mass also silences a later bad force.
  reportedBadInput_ = true;
  Debug::LogError("Rigidbody on \"" + (gameObject() ? gameObject()->name : std::string()) + "\": " + what);
}

float Rigidbody::usableMass() {
  if (std::isfinite(mass) && mass > 0) return mass;
  reportBadInput("mass " + physics::Number(mass) + " is not a positive number; using 1");
  // Stored back into the public field, so later calls find a usable mass.
  mass = 1;
  return mass;
}

void Rigidbody::setVelocity(Vector3 v) {
  if (!Finite(v)) return reportBadInput("refused a velocity that is not a number");
  velocity_ = v;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (!Finite(w)) return reportBadInput("refused an angular velocity that is not a number");
  angularVelocity_ = w;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (!Finite(f)) return reportBadInput("refused a force that is not a number");
  // pushBodyState skips kinematic bodies before spending acceleration, so forces would pile up
  // here until the body turned dynamic.
  if (isKinematic) return;  // scripts move kinematic bodies
  switch (mode) {
    case ForceMode::Force:
      // With mass 2, a force of 10 adds 5 here, which a step of 0.02 turns into 0.1 of velocity;
      // as an Impulse it adds 5 at once.
      pendingAcceleration_ += f / usableMass();
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += f;
      break;
    case ForceMode::Impulse:
      velocity_ += f / usableMass();
      break;
    case ForceMode::VelocityChange:
      velocity_ += f;
      break;
  }
}

Vector3 Rigidbody::position() const { return transform() ? transform()->position() : Vector3(0); }
Quaternion Rigidbody::rotation() const { return transform() ? transform()->rotation() : Identity(); }

REGISTER_COMPONENT(Rigidbody) {
  // The velocity fields are member pointers and bypass the setters' finite check; pushBodyState
  // checks both again before a step.
  r.field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("velocity", Rigidbody::VelocityMember())
      .field("angularVelocity", Rigidbody::AngularVelocityMember());
}

}  // namespace platform
