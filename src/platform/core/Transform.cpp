#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/core/GameObject.h"

namespace platform {

namespace {
// Bit for bit, not ==: -0 written over 0 is a change.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Out of line, so a root's move (most moves are) sets up no frame for the
// matrix work.
[[gnu::noinline]] Vector3 IntoParent(const Transform& parent, Vector3 p) { return parent.InverseTransformPoint(p); }
}  // namespace

void Transform::touch() {
  ++version_;
  asked_ = 0;
  for (Transform* c : children_)
    if (!c->untouchedSinceChange()) c->touch();
}

// Asked here, so asked up the chain too: an ancestor left untouched would
// let the next change above stop short of this one.
void Transform::markRead() const {
  asked_ |= kVersionRead;
  for (const Transform* p = parent_; p && p->untouchedSinceChange(); p = p->parent_) p->asked_ = kVersionRead;
}

// The drawn pose's world matrices must not outlive it, here or below.
void Transform::restore(const TransformState& s) {
  localPosition_ = s.localPosition;
  localRotation_ = s.localRotation;
  version_ = s.version;
  forgetWorld();
  markRead();  // a version physics may hold again: the next change must bump it
}

// Marked read as well: forgotten world values alone would make them look
// untouched while their version may have been seen.
void Transform::forgetWorld() {
  asked_ = kVersionRead;
  for (Transform* c : children_) c->forgetWorld();
}

void Transform::reparented() {
  ++hierarchyVersion_;
  ++scaleVersion_;
  for (Transform* c : children_) c->reparented();
}

void Transform::rescaled() {
  ++scaleVersion_;
  for (Transform* c : children_) c->rescaled();
}

Vector3 Transform::parentPosition() const { return parent_->TransformPoint(localPosition_); }

void Transform::setPosition(Vector3 p) {
  localPosition_ = parent_ ? IntoParent(*parent_, p) : p;
  touch();
}

Quaternion Transform::chainRotation() const {
  if (!(asked_ & kRotation)) {
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    asked_ |= kRotation;
  }
  return worldRotation_;
}

void Transform::setRotation(Quaternion q) {
  q = Normalized(q);
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  touch();
}

// A clip keys every bone, and most keys leave a bone where it is: a local
// write that changes no bit is no change, so nothing is bumped or forgotten.
void Transform::setLocalPosition(Vector3 p) {
  if (SameBits(p, localPosition_)) return;
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(Quaternion q) {
  q = Normalized(q);
  if (SameBits(q, localRotation_)) return;
  localRotation_ = q;
  touch();
}
void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
  rescaled();
  touch();
}

Vector3 Transform::chainScale() const {
  if (!(asked_ & kScale)) {
    worldScale_ = parent_->lossyScale() * localScale_;
    asked_ |= kScale;
  }
  return worldScale_;
}

void Transform::findWorld() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  if (localScale_ != Vector3(1)) {  // a factor of exactly 1 changes no bit; most objects have it
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
  }
  m[3] = glm::vec4(localPosition_, 1);
  world_ = parent_ ? parent_->worldMatrix() * m : m;
  asked_ |= kWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Vector3(worldMatrix() * glm::vec4(local, 1)); }
// Kept like the world matrix: a child placed in world space every frame
// under a parent that stays (the camera in its rig) inverts it once.
const glm::mat4& Transform::inverseWorldMatrix() const {
  if (!(asked_ & kInverse)) {
    inverseWorld_ = glm::inverse(worldMatrix());
    asked_ |= kInverse;
  }
  return inverseWorld_;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(inverseWorldMatrix() * glm::vec4(world, 1));
}

void Transform::Translate(Vector3 v, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * v : v));
}

void Transform::Rotate(Vector3 e, Space space) {
  Quaternion q = Euler(e);
  setRotation(space == Space::Self ? rotation() * q : q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = AngleAxis(degrees, axis);
  setRotation(space == Space::Self ? rotation() * q : q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 d = target - position();
  if (glm::length(d) < 1e-6f) return;
  setRotation(LookRotation(d, up));
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // no cycles
  Vector3 wp = position();
  Quaternion wr = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  reparented();
  gameObject()->refreshActiveTree();
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
  }
  touch();
}

Transform* Transform::Find(const std::string& childName) const {
  for (Transform* c : children_)
    if (c->gameObject()->name == childName) return c;
  return nullptr;
}

}  // namespace platform
