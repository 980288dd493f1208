/*
 * Appends game events as JSON lines to a file in the data dir and echoes them to the debug log.
 * The echo comes before the path check, so it appears even without a data dir. The file is opened
 * and closed within each call, so no handle is shared.
 */
#include "platform/services/Analytics.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace platform::Analytics {

std::string FilePath() {
  const std::string& dir = Application::dataDir();
  return dir.empty() ? std::string() : (std::filesystem::path(dir) / "analytics.jsonl").string();
}

bool CustomEvent(const std::string& name, const nlohmann::json& params) {
  nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
  // A bare value is wrapped: 5 is logged as {"value":5}, while null becomes {}.
  if (!params.is_object() && !params.is_null()) p["value"] = params;
  std::string shown = p.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Debug::Log("Analytics: " + name + " " + shown);
  std::string file = FilePath();
  if (file.empty()) return false;
  nlohmann::json line = {{"name", name}, {"params", p}, {"frame", Time::frameCount()}, {"realtime", Time::realtimeSinceStartup()}};
  std::ofstream out(file, std::ios::app);
  if (!(out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n")) {
    Debug::LogError("Analytics: cannot write " + file);
    return false;
  }
  return true;
}

}  // namespace platform::Analytics
