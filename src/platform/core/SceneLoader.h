#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {

// Builds a scene's objects from its JSON without touching the running scene,
// so a bad file never half-loads. Errors name the file, the object and the field.
struct LoadedScene {
  std::vector<std::unique_ptr<GameObject>> objects;
  std::string error;  // empty on success
};

LoadedScene LoadSceneFile(const std::filesystem::path& file, const std::filesystem::path& prefabDir);
LoadedScene LoadSceneJson(const nlohmann::json& doc, const std::string& fileLabel,
                          const std::filesystem::path& prefabDir);

}  // namespace platform
