#include "content/MatchArt.h"

#include "platform/core/Application.h"
#include "platform/core/Registry.h"
#include "platform/render/Meshes.h"
#include "platform/render/Textures.h"

namespace content {
namespace {
bool ClampedTexture(const std::string& id) { return id.starts_with("ui/") || id.starts_with("flag"); }

// Headless runs draw nothing, so pictures are only their ids there: painting
// every flag and kit would cost seconds at each start for nothing read.
platform::Image Placeholder() {
  platform::Image img;
  img.resize(1, 1);
  img.set(0, 0, {1, 1, 1, 1});
  return img;
}

void AddTextures(const std::vector<TextureAsset>& list) {
  bool paint = !platform::Application::headless();
  for (const TextureAsset& t : list) {
    platform::TextureOptions o;
    o.repeat = !ClampedTexture(t.id);
    platform::Textures::Add(t.id, paint ? t.build() : Placeholder(), o);
  }
}
void AddMeshes(const std::vector<MeshAsset>& list) {
  for (const MeshAsset& m : list) platform::Meshes::Add(m.id, m.build());
}
}  // namespace

void MatchArt::Awake() {
  sides = CurrentSides();
  RegisterKitArt(sides);
}

void RegisterFixedArt() {
  static bool done = false;
  if (done && platform::Meshes::Exists(MeshIds::Ground)) return;
  done = true;
  AddMeshes(FixedMeshes());
  AddTextures(FixedTextures());
}

void RegisterKitArt(const MatchSides& sides) {
  AddMeshes(KitMeshes(sides));
  AddTextures(KitTextures(sides));
}

void RegisterContentArt(const MatchSides& sides) {
  RegisterFixedArt();
  RegisterKitArt(sides);
}

REGISTER_COMPONENT(MatchArt) {}

}  // namespace content
