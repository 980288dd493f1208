#include "content/MatchArt.h"

#include "content/FirstPictures.h"
#include "content/FlagRaster.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/render/Meshes.h"
#include "platform/render/Textures.h"

namespace content {
namespace {
bool ClampedTexture(const std::string& id) { return id.starts_with("ui/") || id.starts_with("flag"); }

platform::TextureOptions OptionsFor(const std::string& id) {
  platform::TextureOptions o;
  o.repeat = !ClampedTexture(id);
  return o;
}

// Headless runs draw nothing, so pictures are only their ids there: painting
// kits and flags would cost time at each start for nothing read.
platform::Image Placeholder() {
  platform::Image img;
  img.resize(1, 1);
  img.set(0, 0, {1, 1, 1, 1});
  return img;
}

platform::Image Painted(const std::function<platform::Image()>& build) {
  return platform::Application::headless() ? Placeholder() : build();
}

// Pictures are painted when something first draws them: a match shows two of
// the 84 flags and none of its panels at the start. The first scene's first
// ones may have been painted ahead.
void AddTextures(const std::vector<TextureAsset>& list) {
  for (const TextureAsset& t : list)
    platform::Textures::AddPainter(
        t.id,
        [build = t.build](const std::string& id) {
          if (std::optional<platform::Image> ahead = Prepaint::Take(id)) return std::move(*ahead);
          return Painted(build);
        },
        OptionsFor(t.id));
}

// A flag id beyond the team book (an edited scene, a teams.json that failed
// and fell back to two plain teams) must not refuse the whole match scene.
platform::Image UnknownFlag(const std::string& id) {
  platform::Debug::LogError("flags: no team has the flag \"" + id + "\"; showing the neutral flag");
  return Painted([] { return NeutralFlag(); });
}

void AddMeshes(const std::vector<MeshAsset>& list) {
  for (const MeshAsset& m : list) platform::Meshes::Add(m.id, m.build());
}
}  // namespace

void MatchArt::Awake() {
  sides = CurrentSides();
  RegisterKitArt(sides);
  // The scoreboard's two flags are painted with the scene rather than in its first frame.
  platform::Textures::Get(FlagTextureId(sides.cup, sides.home));
  platform::Textures::Get(FlagTextureId(sides.cup, sides.away));
}

void RegisterFixedArt() {
  static bool done = false;
  if (done && platform::Meshes::Exists(MeshIds::Ground) && platform::Textures::Exists(TextureIds::Net)) return;
  done = true;
  AddMeshes(FixedMeshes());
  AddTextures(FixedTextures());
  platform::Textures::AddPrefixPainter(TextureIds::FlagPrefix, UnknownFlag, OptionsFor(TextureIds::FlagPrefix));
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
