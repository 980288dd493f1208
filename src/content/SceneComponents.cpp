/*
 * Builds scene-file entries for engine components as ordered JSON. Each builder gathers its fields
 * and hands them to Make, which asks the registry through Available whether the type exists and
 * gives back null when it doesn't, so a caller has to expect null from any builder here. Floats
 * from the caller are rounded to three decimals on the way in.
 */
#include "content/SceneComponents.h"

#include <cmath>

#include "platform/core/Registry.h"

namespace content::SceneComponents {
namespace {
using json = nlohmann::ordered_json;

json V(Vector3 v) {
  // Widening to double before rounding keeps the written number short: 0.45f is about 0.449999988,
  // becomes 450 after scaling and rounding, and is stored as 0.45.
  auto r = [](float x) { return std::round(static_cast<double>(x) * 1000.0) / 1000.0; };
  return json::array({r(v.x), r(v.y), r(v.z)});
}

double R(float x) { return std::round(static_cast<double>(x) * 1000.0) / 1000.0; }

json Make(const std::string& type, json fields, bool enabled = true) {
  if (!Available(type)) return nullptr;
  json c;
  c["type"] = type;
  // Written only when false, just as fields are written only when there are some, so AudioListener
  // yields its type alone.
  if (!enabled) c["enabled"] = false;
  if (!fields.empty()) c["fields"] = std::move(fields);
  return c;
}
}  // namespace

bool Available(const std::string& type) { return platform::ComponentRegistry::Get().find(type) != nullptr; }

json MeshRenderer(const std::string& mesh, const std::string& texture, Look look) {
  json f{{"mesh", mesh}};
  json m = json::object();
  if (!texture.empty()) m["texture"] = texture;
  if (look == Look::Net) m["alpha"] = "cutout", m["doubleSided"] = true;
  if (look == Look::Unlit) m["unlit"] = true;
  if (look == Look::Transparent) m["alpha"] = "transparent";
  if (!m.empty()) f["material"] = m;
  return Make("MeshRenderer", f);
}

json InstancedMeshRenderer(const std::string& mesh) { return Make("InstancedMeshRenderer", {{"mesh", mesh}}); }

json Crowd(const std::string& section) { return Make("CrowdSection", {{"section", section}}); }

json BlobShadow(float radius) { return Make("BlobShadow", {{"radius", R(radius)}}); }

json Animation(const std::string& clipSet, const std::string& clip) {
  return Make("Animation", {{"clips", json::array({clipSet})}, {"clip", clip}});
}

json Camera(float fov, float depth, bool enabled) {
  // The far plane at 800 takes in the whole sky dome: its radius is 320, so from inside it no
  // point is more than 640 away.
  return Make("Camera", {{"fieldOfView", R(fov)}, {"depth", R(depth)}, {"farClipPlane", 800}}, enabled);
}

json FollowCamera(const std::string& target, float distance) {
  return Make("FollowCamera", {{"target", target}, {"distance", R(distance)}});
}

json AudioListener() { return Make("AudioListener", json::object()); }

json Light() { return Make("Light", json::object()); }

json CompoundCollider(const std::vector<std::pair<Vector3, Vector3>>& boxes) {
  json list = json::array();
  for (auto& [c, s] : boxes) list.push_back({{"center", V(c)}, {"size", V(s)}});
  return Make("CompoundCollider", {{"boxes", list}});
}

json Rigidbody(float mass, float drag, float angularDrag) {
  return Make("Rigidbody", {{"mass", R(mass)}, {"drag", R(drag)}, {"angularDrag", R(angularDrag)}});
}

json BoxCollider(Vector3 center, Vector3 size, bool trigger) {
  json f{{"size", V(size)}};
  // The test is exact and comes before rounding, so only a centre at the very origin is left out.
  if (center != Vector3(0)) f["center"] = V(center);
  if (trigger) f["isTrigger"] = true;
  return Make("BoxCollider", f);
}

json SphereCollider(float radius, bool trigger, float bounciness) {
  json f{{"radius", R(radius)}};
  if (trigger) f["isTrigger"] = true;
  // Without bounciness the entry has no material at all, so the 0.6 friction is written only for
  // bouncy spheres.
  if (bounciness > 0) f["material"] = {{"bounciness", R(bounciness)}, {"friction", 0.6}};
  return Make("SphereCollider", f);
}

json CapsuleCollider(float radius, float height, Vector3 center) {
  json f{{"radius", R(radius)}, {"height", R(height)}};
  if (center != Vector3(0)) f["center"] = {R(center.x), R(center.y), R(center.z)};
  return Make("CapsuleCollider", f);
}

json MatchArt() { return Make("MatchArt", json::object()); }

}  // namespace content::SceneComponents
