#pragma once
// Engine components as scene-file entries. A component whose type no module
// has registered yet is left out (null), so the layout loads while the
// engine grows; the names and fields are the modules' own.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace content::SceneComponents {

using platform::Vector3;

enum class Look { Plain, Net, Unlit, Transparent };
nlohmann::ordered_json MeshRenderer(const std::string& mesh, const std::string& texture = "", Look look = Look::Plain);
nlohmann::ordered_json InstancedMeshRenderer(const std::string& mesh);
nlohmann::ordered_json BlobShadow(float radius);
nlohmann::ordered_json CompoundCollider(const std::vector<std::pair<Vector3, Vector3>>& boxes);
nlohmann::ordered_json Crowd(const std::string& section);
nlohmann::ordered_json Animation(const std::string& clipSet, const std::string& clip);
nlohmann::ordered_json Camera(float fieldOfView, float depth, bool enabled = true);
nlohmann::ordered_json FollowCamera(const std::string& target, float distance);
nlohmann::ordered_json AudioListener();
nlohmann::ordered_json Light();
nlohmann::ordered_json Rigidbody(float mass, float drag, float angularDrag);
nlohmann::ordered_json BoxCollider(Vector3 center, Vector3 size, bool trigger);
nlohmann::ordered_json SphereCollider(float radius, bool trigger, float bounciness);
nlohmann::ordered_json CapsuleCollider(float radius, float height, Vector3 center = Vector3(0));
nlohmann::ordered_json MatchArt();

// True when some module registered this component type.
bool Available(const std::string& type);

}  // namespace content::SceneComponents
