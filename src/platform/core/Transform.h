#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

enum class Space { Self, World };

// A transform's own values as they stand, its version included (see TransformState below).
struct TransformState {
  Vector3 localPosition{0};
  Quaternion localRotation{1, 0, 0, 0};
  unsigned version = 0;
};

// Position, rotation and scale in a parent chain. Every object has one.
class Transform : public Component {
 public:
  Vector3 position() const { return parent_ ? parentPosition() : localPosition_; }  // a root: no math
  void setPosition(Vector3 p);
  Quaternion rotation() const { return parent_ ? chainRotation() : localRotation_; }  // a root: no math
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return ToEuler(rotation()); }
  void setEulerAngles(Vector3 e) { setRotation(Euler(e)); }

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);
  Vector3 lossyScale() const { return parent_ ? chainScale() : localScale_; }

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  void Translate(Vector3 v, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vec3::up);
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }
  glm::mat4 localToWorld() const { return worldMatrix(); }

  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(const std::string& childName) const;  // direct children by name

  // Bumped on every change here or up the chain's writes through this object;
  // physics uses it to tell script moves from its own.
  unsigned version() const {
    if (!(asked_ & kVersionRead)) markRead();
    return version_;
  }
  // Bumped only when this object or one up its chain changes parent: what
  // the chain is, not where it stands (physics: which body a collider is on).
  unsigned hierarchyVersion() const { return hierarchyVersion_; }
  // Bumped when lossyScale may have changed: a scale set here or up the
  // chain, or another chain (physics: a collider's shape follows its scale).
  unsigned scaleVersion() const { return scaleVersion_; }

  // For drawing another pose for one frame: `restore` puts back exactly what
  // `state` read, the version too, so physics sees no move. Restore every
  // transform that was written through, children included (a write touches them).
  TransformState state() const { return {localPosition_, localRotation_, version()}; }
  void restore(const TransformState& s);

 private:
  Vector3 parentPosition() const;
  // The kept world matrix, worked out first if a change forgot it; read in
  // place, not copied, down a chain of bones.
  const glm::mat4& worldMatrix() const {
    if (!(asked_ & kWorld)) findWorld();
    return world_;
  }
  const glm::mat4& inverseWorldMatrix() const;
  void findWorld() const;
  Quaternion chainRotation() const;
  Vector3 chainScale() const;
  friend class GameObject;
  void touch();
  void forgetWorld();  // this and every descendant: the kept world values are stale
  void markRead() const;
  // Nothing here was asked since the last change: no version read, no world
  // value worked out. Then every descendant is so too, and a change above
  // need not walk down here again (a whole skeleton under a player that
  // moves several times a frame).
  bool untouchedSinceChange() const { return asked_ == 0; }
  void reparented();  // this and every descendant: the chain above changed
  void rescaled();    // this and every descendant: a scale in the chain changed
  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  unsigned version_ = 0;
  unsigned hierarchyVersion_ = 0;
  unsigned scaleVersion_ = 0;
  // The world matrix, its inverse, rotation and scale as last worked out; a
  // change here or up the chain (touch) forgets them. Bones and colliders ask
  // for their chain many times a frame, a child placed in world space for its
  // parent's inverse.
  mutable glm::mat4 world_{1};
  mutable glm::mat4 inverseWorld_{1};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable Vector3 worldScale_{1};
  // What was asked since the last change, a bit each. kVersionRead: the
  // version may have been seen since it was last bumped, so the next change
  // must bump it again. The others: that world value is kept.
  enum Asked : unsigned char { kVersionRead = 1, kWorld = 2, kInverse = 4, kRotation = 8, kScale = 16 };
  mutable unsigned char asked_ = kVersionRead;
};

}  // namespace platform
