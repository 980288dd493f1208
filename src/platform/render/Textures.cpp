/*
 * Finds textures by id and keeps each one once it is made. Get tries the finished pictures, then
 * the id's own painter, a PNG on disk and the longest matching prefix painter; what is painted or
 * read passes through Add, which checks the pixel count and gives it a serial. Ids that yield
 * nothing go into a failed set, so later look-ups return null quietly until Add, AddPainter,
 * Remove or Clear lifts the mark. The tables belong to the current EngineContext.
 */
#include "platform/render/Textures.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <set>

#include "platform/core/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform::Textures {
namespace fs = std::filesystem;
namespace {
struct Maker {
  Painter paint;
  TextureOptions options;
};
struct Table {
  std::map<std::string, std::shared_ptr<const Texture>> textures;
  std::set<std::string> failed;
  std::map<std::string, Maker> painters;  // by id
  std::map<std::string, Maker> prefixes;  // by id prefix
};
Table& T() { return EngineContext::Get().state<Table>(); }
// Shared by the whole process, so serials stay distinct across EngineContexts; it starts at 1,
// leaving 0 for a Texture that never went through Add.
std::atomic<uint64_t> gSerial{1};

// A leading '/' is refused because joining an absolute path with fs::path's / operator would
// discard the directory. Only file look-ups ask this; a painter can still serve such an id.
bool SafeId(const std::string& id) { return !id.empty() && id.find("..") == std::string::npos && id[0] != '/'; }
fs::path FileOf(const std::string& id) { return fs::path(Directory()) / (id + ".png"); }
bool OnDisk(const std::string& id) {
  std::error_code ec;
  return SafeId(id) && fs::is_regular_file(FileOf(id), ec);
}

const Maker* PrefixMaker(const std::string& id) {
  // With prefixes "flag" and "flag/small", the id "flag/small/a" goes to the second. The test for
  // no best yet lets an empty prefix match, as its size never exceeds 0.
  const Maker* best = nullptr;
  size_t longest = 0;
  for (const auto& [prefix, maker] : T().prefixes)
    if (id.starts_with(prefix) && (!best || prefix.size() > longest)) {
      best = &maker;
      longest = prefix.size();
    }
  return best;
}

// Paints once: a painter that throws or gives no pixels leaves the id failed,
// so a broken picture costs one error line rather than one a frame. The maker
// is a copy: a painter may add painters of its own.
std::shared_ptr<const Texture> Paint(const std::string& id, Maker maker) {
  Image image;
  try {
    image = maker.paint(id);
  } catch (const std::exception& e) {
    T().failed.insert(id);
    Debug::LogError("Textures: painting \"" + id + "\" failed: " + e.what());
    return nullptr;
  }
  std::shared_ptr<const Texture> t = Add(id, std::move(image), maker.options);
  if (!t) T().failed.insert(id);
  return t;
}

const bool kRegistered = [] {
  Assets::RegisterKind("texture", [](const std::string& id) { return Exists(id); });
  return true;
}();
}  // namespace

std::string Directory() { return (fs::path(Runtime::Get().assetRoot) / "textures").string(); }

std::shared_ptr<const Texture> Add(const std::string& id, Image image, TextureOptions options) {
  // The cast comes first so that the product is worked out in size_t: 50000 x 50000 would overflow
  // an int. A 2 x 3 image needs exactly 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    Debug::LogError("Textures: texture \"" + id + "\" refused: its pixels do not match " +
                    std::to_string(image.width) + " x " + std::to_string(image.height));
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->id = id;
  t->image = std::move(image);
  t->options = options;
  t->serial = gSerial++;
  T().failed.erase(id);
  T().textures[id] = t;
  return t;
}

void AddPainter(const std::string& id, Painter paint, TextureOptions options) {
  T().textures.erase(id);
  T().failed.erase(id);
  T().painters[id] = {std::move(paint), options};
}

// Unlike AddPainter, this leaves pictures already made and ids already marked failed as they are;
// it affects only ids still to be made.
void AddPrefixPainter(const std::string& prefix, Painter paint, TextureOptions options) {
  T().prefixes[prefix] = {std::move(paint), options};
}

std::shared_ptr<const Texture> Get(const std::string& id) {
  Table& t = T();
  auto it = t.textures.find(id);
  if (it != t.textures.end()) return it->second;
  if (t.failed.count(id)) return nullptr;
  if (auto p = t.painters.find(id); p != t.painters.end()) return Paint(id, p->second);
  // A file beats a prefix painter, so a PNG can replace one picture of a painted family.
  if (!OnDisk(id))
    if (const Maker* m = PrefixMaker(id)) return Paint(id, *m);
  Image image;
  // Still empty after the three checks below means the picture was read; LoadPng fills it whenever
  // it fails.
  std::string error;
  if (!SafeId(id)) error = "\"" + id + "\" is not a texture id";
  else if (!fs::exists(FileOf(id))) error = "no texture \"" + id + "\" (" + FileOf(id).string() + ")";
  else LoadPng(FileOf(id).string(), &image, &error);
  if (!error.empty()) {
    t.failed.insert(id);
    Debug::LogError("Textures: " + error);
    return nullptr;
  }
  return Add(id, std::move(image));
}

// Answers without painting or decoding anything, so a yes does not promise that Get will succeed.
bool Exists(const std::string& id) {
  const Table& t = T();
  return t.textures.count(id) || t.painters.count(id) || PrefixMaker(id) || OnDisk(id);
}

bool Made(const std::string& id) { return T().textures.count(id) > 0; }

// Prefix painters and files are untouched, so the next Get may bring the id back from one of
// those.
void Remove(const std::string& id) {
  T().textures.erase(id);
  T().failed.erase(id);
  T().painters.erase(id);
}

void Clear() {
  T().textures.clear();
  T().failed.clear();
  T().painters.clear();
  T().prefixes.clear();
}

bool LoadPng(const std::string& path, Image* out, std::string* error) {
  int w = 0, h = 0, n = 0;
  // The last argument asks stb for four channels whatever the file holds, which the copy below
  // relies on; n receives the file's own count and goes unread.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!pixels) {
    if (error) *error = path + ": cannot read the picture (" + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")";
    return false;
  }
  out->resize(w, h);
  std::memcpy(out->rgba.data(), pixels, out->rgba.size());
  stbi_image_free(pixels);
  return true;
}

bool SavePng(const std::string& path, const Image& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    if (error) *error = path + ": nothing to save";
    return false;
  }
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  // The error code is not looked at: if the folder cannot be made, the write below fails and
  // reports it.
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform::Textures
