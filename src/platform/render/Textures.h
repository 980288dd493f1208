#pragma once
// Pictures by id: those content code adds (flags, kits, UI art, the net) and
// PNG files at <assetRoot>/textures/<id>.png, read on first use. The
// "texture" asset kind asks here, so scene files may only name textures that
// exist when the scene loads.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/render/MeshData.h"

namespace platform {

struct TextureOptions {
  bool repeat = true;  // tiles beyond 0..1 (ground, nets); false clamps to the edge (UI, flags)
  bool smooth = true;  // filtered with mipmaps; false: nearest pixel (pixel art)
};

struct Texture {
  std::string id;
  Image image;
  TextureOptions options;
  uint64_t serial = 0;  // a new one for every Add, so the renderer uploads again
};

namespace Textures {
std::shared_ptr<const Texture> Add(const std::string& id, Image image, TextureOptions options = {});
// Null when neither added nor on disk (one error line per id).
std::shared_ptr<const Texture> Get(const std::string& id);
inline std::shared_ptr<const Texture> Get(const TextureRef& ref) { return Get(ref.id); }
bool Exists(const std::string& id);
void Remove(const std::string& id);
void Clear();  // every texture added or read (tests)
std::string Directory();  // <assetRoot>/textures

// PNG files (RGBA8, rows from the top), through stb.
bool LoadPng(const std::string& path, Image* out, std::string* error);
bool SavePng(const std::string& path, const Image& image, std::string* error);
}  // namespace Textures

}  // namespace platform
