#pragma once
// The ad service on its own object with the shipped settings file, or a
// variant of it written to a scratch folder, on the game fixture's frames.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameExpect.h"
#include "GameRuntime.h"
#include "ads/AdsManager.h"
#include "menus/SavedKeys.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

class AdsTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "ads_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // The shipped settings with `changes` merged in (a JSON merge patch).
  static nlohmann::json Shipped() {
    std::ifstream in(PITCHSIDE_BINARY_DIR "/assets/ads.json");
    return nlohmann::json::parse(in);
  }
  std::string WriteSettings(const nlohmann::json& changes, const std::string& name = "ads.json") {
    nlohmann::json doc = Shipped();
    if (!changes.is_null()) doc.merge_patch(changes);
    std::string path = (dir_ / name).string();
    std::ofstream(path) << doc.dump();
    return path;
  }
  // Settings for tests that are not about consent: this device is no test device.
  std::string Quiet(nlohmann::json changes = nlohmann::json::object()) {
    changes["testDevices"] = {"AAAA", "BBBB"};
    return WriteSettings(changes);
  }

  // The service on a new object; it starts on the next frame.
  AdsManager* Make(const std::string& settings = "") {
    auto* go = platform::CreateObject("AdsManager");
    ads = go->AddComponent<AdsManager>();
    if (!settings.empty()) ads->settingsFile = settings;
    return ads;
  }
  // A started service whose networks have answered.
  AdsManager* Ready(const std::string& settings = "") {
    Make(settings.empty() ? Quiet() : settings);
    Run(1.5f);
    return ads;
  }


  // A finger on the centre of a visible overlay object, lifted on the next frame.
  bool Tap(const std::string& objectName) {
    platform::GameObject* go = platform::Find(objectName);
    if (!go) return false;
    auto* rt = go->GetComponent<platform::ui::RectTransform>();
    if (!rt) return false;
    platform::Rect r = rt->screenRect();
    float x = r.x + r.width / 2, y = platform::Input::screenHeight() - (r.y + r.height / 2);
    platform::InputFeed::TouchDown(7, x, y);
    Frames();
    platform::InputFeed::TouchUp(7, x, y);
    Frames(2);
    return true;
  }

  static int Logged(const std::string& text) { return LogCount(text); }
  static int LoggedStarting(const std::string& prefix, bool errorsOnly = false) {
    int n = 0;
    for (auto& e : platform::Debug::Entries())
      if (e.text.rfind(prefix, 0) == 0 && (!errorsOnly || e.error)) ++n;
    return n;
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (auto& e : platform::Debug::Entries())
      if (e.error) out.push_back(e.text);
    return out;
  }
  // Log texts in order, only those in `of`.
  static std::vector<std::string> Sequence(const std::vector<std::string>& of) {
    std::vector<std::string> out;
    for (auto& e : platform::Debug::Entries())
      for (auto& o : of)
        if (e.text == o) out.push_back(e.text);
    return out;
  }

  AdsManager* ads = nullptr;
  std::filesystem::path dir_;
};
