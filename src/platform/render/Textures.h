#pragma once
// Pictures by id: those content code adds or leaves a painter for (flags,
// kits, UI art, the net) and PNG files at <assetRoot>/textures/<id>.png.
// Painters and files run on first use, so a picture nobody draws costs
// nothing. The "texture" asset kind asks here, so scene files may only name
// textures that exist (or can be made) when the scene loads.
#include <cstdint>
#include <functional>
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

// Makes the picture of an id the first time it is looked up; the result is
// kept like an added one. It is handed the id it is asked for.
using Painter = std::function<Image(const std::string& id)>;
// For one id; drops whatever picture the id held, so the next look-up paints anew.
void AddPainter(const std::string& id, Painter paint, TextureOptions options = {});
// For every id under `prefix` that has no picture, painter or file of its
// own; the longest matching prefix wins.
void AddPrefixPainter(const std::string& prefix, Painter paint, TextureOptions options = {});

// Looks the picture up, painting or reading it on first use. Null when
// nothing provides it or its painter gave no pixels (one error line per id).
std::shared_ptr<const Texture> Get(const std::string& id);
inline std::shared_ptr<const Texture> Get(const TextureRef& ref) { return Get(ref.id); }
bool Exists(const std::string& id);  // added, paintable or on disk
bool Made(const std::string& id);    // holds its pixels already (added, painted or read)
void Remove(const std::string& id);  // the picture and the id's own painter
void Clear();  // every texture and painter (tests)
std::string Directory();  // <assetRoot>/textures

// PNG files (RGBA8, rows from the top), through stb.
bool LoadPng(const std::string& path, Image* out, std::string* error);
bool SavePng(const std::string& path, const Image& image, std::string* error);
}  // namespace Textures

}  // namespace platform
