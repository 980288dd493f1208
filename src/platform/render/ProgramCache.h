#pragma once
// Linked GLSL programs kept as the driver's own binaries in a folder of the
// data dir, so a later start links nothing. A file is used only when it was
// written by the same driver (vendor, renderer, version) for the same source;
// a stale, truncated or corrupt file, or one the driver refuses, falls back
// to compiling, and the fresh binary replaces it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/GlProgram.h"

namespace platform::gl {

struct ProgramCacheStats {
  int loaded = 0;    // programs taken from a binary
  int compiled = 0;  // programs compiled from source
  int rejected = 0;  // binaries found but not used (another driver or source, damaged, refused)
  int saved = 0;     // binaries written
};

class ProgramCache {
 public:
  // An empty folder keeps nothing: every program is compiled.
  explicit ProgramCache(std::filesystem::path dir = {});

  // Whole sources, version line included; as BuildProgram otherwise.
  GLuint Build(std::string_view name, const std::string& vertex, const std::string& fragment, BuildError* error);

  // The driver offers a binary format and there is a folder to keep them in.
  bool enabled() const { return enabled_; }
  const ProgramCacheStats& stats() const { return stats_; }
  std::filesystem::path fileFor(std::string_view name) const;

 private:
  GLuint load(const std::filesystem::path& file, uint64_t source);
  void save(const std::filesystem::path& file, uint64_t source, GLuint program);

  std::filesystem::path dir_;
  bool enabled_ = false;
  uint64_t driver_ = 0;
  bool warned_ = false;
  ProgramCacheStats stats_;
};

// 64-bit FNV-1a, for keys that must not change between runs.
uint64_t Fnv1a(std::string_view text, uint64_t hash = 14695981039346656037ull);

}  // namespace platform::gl
