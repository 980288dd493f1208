#pragma once
// The sound service built in code with the game's sounds from the build's
// assets, and a settings store in a fresh directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "GameRuntime.h"
#include "audio/AudioManager.h"
#include "content/MatchArt.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

struct SourceSlot {
  const char* object;
  const char* clip;
  platform::Ref<platform::AudioSource> AudioManager::*member;
};

// Which generated sound each of the service's sources plays.
inline const SourceSlot kSourceSlots[] = {
    {"BackgroundMusic", "menu_music", &AudioManager::backgroundMusic},
    {"FootballKicked", "kick", &AudioManager::footballKicked},
    {"PauseWhistle", "whistle_end", &AudioManager::pauseWhistle},
    {"ResumeWhistle", "whistle_kickoff", &AudioManager::resumeWhistle},
    {"RestartWhistle", "whistle_restart", &AudioManager::restartWhistle},
    {"OnGoal", "crowd_goal", &AudioManager::onGoal},
    {"OnMiss", "crowd_miss", &AudioManager::onMiss},
    {"OnButtonClick", "click", &AudioManager::onButtonClick},
    {"OnMatchStart", "crowd_ambience", &AudioManager::onMatchStart},
};

class SoundServiceFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    platform::Runtime& rt = platform::Runtime::Get();
    ASSERT_TRUE(rt.loadBuildList());
    content::RegisterContentArt(content::CurrentSides());  // the menu's pictures, for scenes that load it
    platform::AudioClips::Forget();
    std::string pattern = (std::filesystem::temp_directory_path() / "sound_service_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    store_ = std::make_unique<platform::SettingsStore>(dir_);
    platform::SettingsStore::SetCurrent(store_.get());
  }
  void TearDown() override {
    GameFixture::TearDown();
    platform::Runtime::Get().buildList.clear();
    platform::AudioClips::Forget();
    store_.reset();
    std::filesystem::remove_all(dir_);
  }

  // The service object with one child per source, as the start-up scene has it.
  AudioManager* MakeService(const std::string& name = "AudioManager") {
    platform::GameObject* go = platform::CreateObject(name);
    std::vector<platform::AudioSource*> sources;
    for (const SourceSlot& slot : kSourceSlots) {
      platform::GameObject* child = platform::CreateObject(slot.object, go->transform());
      auto* source = child->AddComponent<platform::AudioSource>();
      source->clip.id = slot.clip;
      source->loop = std::string(slot.clip) == "menu_music" || std::string(slot.clip) == "crowd_ambience";
      sources.push_back(source);
    }
    auto* service = go->AddComponent<AudioManager>();  // children first: they are kept with it
    for (size_t i = 0; i < sources.size(); ++i) service->*kSourceSlots[i].member = sources[i];
    return service;
  }

  // What the last flush left on disk.
  nlohmann::json StoredInts() const {
    std::ifstream in(dir_ / platform::SettingsStore::kFileName);
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in).value("int", nlohmann::json::object());
  }
  platform::SettingsStore& Store() { return *store_; }

  std::filesystem::path dir_;
  std::unique_ptr<platform::SettingsStore> store_;
};
