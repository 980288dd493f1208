#pragma once
// Where a scene lives: a name from the build list is
// <assetRoot>/scenes/NAME.json; a path (tests use those) is itself.
#include <filesystem>
#include <string>

namespace platform {
std::filesystem::path SceneFileFor(const std::string& nameOrPath, const std::string& assetRoot);
}  // namespace platform
