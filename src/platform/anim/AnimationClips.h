#pragma once
// Clip sets by id: assets/anim/<id>.json (format in assets/anim/README.md),
// or sets built in code. The "anim" asset kind asks here, so a scene naming
// a missing or malformed set is refused.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Fields.h"

namespace platform {

struct AnimKind {
  static constexpr const char* name = "anim";
};
using AnimSetRef = AssetRef<AnimKind>;

namespace AnimationClips {
// The set, read on first use. Null when missing or malformed, with one
// error line per id naming the file and the field.
std::shared_ptr<const AnimationClipSet> Get(const std::string& id);
bool Exists(const std::string& id);
// A set made in code; replaces a set of the same id.
void Add(std::shared_ptr<AnimationClipSet> set);
// Reads a set from JSON; null with "label: clips[1].length: ..." in `error`.
std::shared_ptr<AnimationClipSet> Parse(const nlohmann::json& doc, const std::string& label, std::string* error);
std::string Directory();  // <assetRoot>/anim
void Forget();            // drops every set read or added (tests)
}  // namespace AnimationClips

}  // namespace platform
