#include "util/CaptureScreenshot.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/services/ScreenCapture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
const char* const kQualityNames[] = {"LOW", "MEDIUM", "GOOD", "HIGH", "FANTASTIC"};

// A folder with a ".." part could climb out of the data dir.
bool Climbs(const fs::path& p) {
  for (const fs::path& part : p)
    if (part == "..") return true;
  return false;
}
}  // namespace

void platform::FieldCodec<SCQuality>::read(const nlohmann::json& j, SCQuality& v, LoadContext&) {
  if (j.is_number_integer() && j.get<long long>() >= 1 && j.get<long long>() <= 5) {
    v = static_cast<SCQuality>(j.get<int>());
    return;
  }
  if (j.is_string())
    for (int i = 0; i < 5; ++i)
      if (j.get<std::string>() == kQualityNames[i]) {
        v = static_cast<SCQuality>(i + 1);
        return;
      }
  throw FieldError("expected LOW, MEDIUM, GOOD, HIGH, FANTASTIC or 1 to 5, got " + j.dump());
}

nlohmann::json platform::FieldCodec<SCQuality>::write(const SCQuality& v) {
  int i = static_cast<int>(v);
  return i >= 1 && i <= 5 ? nlohmann::json(kQualityNames[i - 1]) : nlohmann::json(i);
}

REGISTER_COMPONENT(CaptureScreenshot) {
  r.field("quality", &CaptureScreenshot::quality)
      .field("path", &CaptureScreenshot::path)
      .field("fileName", &CaptureScreenshot::fileName)
      .field("fileNo", &CaptureScreenshot::fileNo);
}

std::string ScreenshotBaseName(const std::string& fileName) {
  std::string base = fileName;
  if (auto dot = base.rfind('.'); dot != std::string::npos) base = base.substr(0, dot);
  if (base.empty() || base == "." || base == ".." || base.find_first_of("/\\") != std::string::npos ||
      base.find('\0') != std::string::npos)
    return "";
  return base;
}

void CaptureScreenshot::Start() {
  fs::path folder = path.empty() ? fs::path(kFolder) : fs::path(path);
  if (Climbs(folder)) {
    Debug::LogError("CaptureScreenshot: the folder \"" + path + "\" leaves the data dir; using " + kFolder);
    folder = kFolder;
  }
  // `path` keeps the folder as the scene names it (the dump shows no
  // machine's directories); the files go to it under the data dir.
  path = folder.string();
  const bool relative = folder.is_relative();
  if (relative) folder = fs::path(Application::dataDir()) / folder;
  folder_ = folder.string();

  std::string base = ScreenshotBaseName(fileName);
  if (base.empty()) {
    Debug::LogError("CaptureScreenshot: the file name \"" + fileName + "\" would leave its folder; using " +
                    kDefaultName);
    base = kDefaultName;
  }
  fileName = base;

  // A run without a data dir (tests building scenes in code) makes no folder
  // in whatever the working directory is; a capture still makes its own.
  if (Application::dataDir().empty() && relative) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Debug::LogError("CaptureScreenshot: cannot make the folder " + folder_ + ": " + ec.message());
}

std::string CaptureScreenshot::NextFreeFile() {
  if (folder_.empty()) folder_ = path;  // never started: the folder as given
  auto name = [this] { return (fs::path(folder_) / (fileName + "-" + std::to_string(fileNo) + ".png")).string(); };
  std::error_code ec;
  while (fs::exists(name(), ec)) ++fileNo;
  return name();
}

bool CaptureScreenshot::Capture() {
  std::string file = NextFreeFile();
  bool asked = ScreenCapture::CaptureScreenshot(file, static_cast<int>(quality));
  ++fileNo;
  return asked;
}

void CaptureScreenshot::Update() {
  if (Input::GetKeyDown(kKey)) Capture();
}
