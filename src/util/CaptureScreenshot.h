#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

// How many times larger than the screen a screenshot is drawn.
enum class SCQuality : int32_t { LOW = 1, MEDIUM = 2, GOOD = 3, HIGH = 4, FANTASTIC = 5 };

// The screenshot key: K saves the screen as `fileName`-N.png in `path`, N
// the first number from `fileNo` whose file is not there yet. The folder
// defaults to "Screenshots"; a relative folder is taken inside the data dir,
// never the working directory, and may not climb out of it.
class CaptureScreenshot final : public platform::Component {
 public:
  SCQuality quality = SCQuality::LOW;
  std::string path;
  std::string fileName = "Screenshot";
  int fileNo = 0;

  static constexpr const char* kKey = "k";
  static constexpr const char* kFolder = "Screenshots";
  static constexpr const char* kDefaultName = "Screenshot";

  // The file the next capture goes to, raising `fileNo` past files already there.
  std::string NextFreeFile();
  // Saves the screen now (at the end of this frame); false when nothing was asked of the renderer.
  bool Capture();

  void Start() override;
  void Update() override;

 private:
  std::string folder_;  // where the files go: `path` under the data dir when relative
};

// A base name kept inside its folder: cut before its last "." (an extension
// given with it), and refused (empty) when it holds a path separator, is "."
// or ".." or is left empty.
std::string ScreenshotBaseName(const std::string& fileName);

namespace platform {
template <>
struct FieldCodec<SCQuality> {
  // A name ("GOOD") or the factor (3).
  static void read(const nlohmann::json& j, SCQuality& v, LoadContext& ctx);
  static nlohmann::json write(const SCQuality& v);
};
}  // namespace platform
