#pragma once
// The match HUD built in code: the Manager with its scoreboard (screen
// labels and flags), the three panels (canvas labels and images), the radar
// on its own object, and stand-in scenes to load so a button's scene change
// shows as the loaded scene's name. On the game fixture's frames and screen.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRuntime.h"
#include "ads/AdsManager.h"
#include "match/GameManager.h"
#include "match/Manager.h"
#include "match/OtherDialoguesActive.h"
#include "match/PauseController.h"
#include "match/RadarSystem.h"
#include "menus/Guimanager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ScreenElements.h"
#include "platform/ui/UiSystem.h"

// Table tests call SetUp and TearDown again for each case, inside the framework's own pair, so
// both must bear being run twice in a row.
class HudFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WriteStandInScenes();
    gm = &GameManager::SharedObject();
  }
  void TearDown() override {
    GameFixture::TearDown();
    std::error_code ec;
    // Errors go to `ec` and are ignored, so a failed removal fails no test. A repeated TearDown
    // finds no folder, which is not an error.
    std::filesystem::remove_all(root_, ec);
  }

  // The scenes the buttons load, each one object named after its scene.
  void WriteStandInScenes() {
    // The process id and test name keep tests that run at the same time out of each other's
    // folder. The name exists only while a test runs, so this cannot move to a constructor of
    // static data.
    root_ = std::filesystem::temp_directory_path() /
            ("pitchside_hud_" + std::to_string(::getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A parameterized test's name holds a slash, as in "ForTheEndOfTheHalf/Menu", which adds a
    // folder level; create_directories makes the parents too.
    std::filesystem::create_directories(root_ / "scenes");
    // For "MainMenu" the pieces join to {"objects": [{"name": "MainMenu"}]}. The stream is a
    // temporary, so each file is flushed and closed before the next begins.
    for (const char* name : {"MatchScene", "MainMenu", "FinalCeleberation"})
      std::ofstream(root_ / "scenes" / (std::string(name) + ".json")) << R"({"objects": [{"name": ")" << name
                                                                        << R"("}]})";
    platform::Runtime::Get().assetRoot = root_.string();
  }

  // `T` picks the kind of label: ScreenText or ScreenImage for the scoreboard, ui::Text or
  // ui::Image inside a panel. Text and Texture below read either kind.
  template <class T>
  platform::GameObject* Labelled(const std::string& name, platform::Transform* parent = nullptr) {
    platform::GameObject* go = platform::CreateObject(name, parent);
    go->AddComponent<T>();
    return go;
  }
  static platform::GameObject* Panel(const std::string& name) {
    platform::GameObject* go = platform::CreateObject(name);
    // Panels start closed, so a test that finds one active knows it was opened afterwards.
    go->SetActive(false);
    return go;
  }

  // The whole HUD; `flagCount` quick-match flags "quick/N" and cup flags "cup/N".
  Manager* BuildHud(int quickFlags = 52, int cupFlags = 32) {
    using namespace platform;
    radarObject = CreateObject("Radar");
    radar = radarObject->AddComponent<RadarSystem>();
    pausePanel = Panel("PausePanel");
    halfPanel = Panel("HalfTimePanel");
    fullPanel = Panel("FullTimePanel");
    GameObject* hud = CreateObject("HUD");
    // No frame runs in BuildHud, so a test can still change a reference before the first one, as
    // the test without a radar does with `camera`.
    manager = hud->AddComponent<Manager>();
    manager->pausepanel = pausePanel;
    manager->halfcomplete = halfPanel;
    manager->completepanel = fullPanel;
    manager->team1Goals = Labelled<ScreenText>("Team1Goals");
    manager->Team2Goals = Labelled<ScreenText>("Team2Goals");
    manager->time = Labelled<ScreenText>("Time");
    manager->half = Labelled<ScreenText>("Half");
    manager->team1flag = Labelled<ScreenImage>("Team1Flag");
    manager->team2flag = Labelled<ScreenImage>("Team2Flag");
    manager->team1Goalshalf = Labelled<ui::Text>("HalfTeam1Goals", halfPanel->transform());
    manager->Team2Goalshalf = Labelled<ui::Text>("HalfTeam2Goals", halfPanel->transform());
    manager->team1flaghalf = Labelled<ui::Image>("HalfTeam1Flag", halfPanel->transform());
    manager->team2flaghalf = Labelled<ui::Image>("HalfTeam2Flag", halfPanel->transform());
    manager->team1Goalscompleted = Labelled<ui::Text>("FullTeam1Goals", fullPanel->transform());
    manager->Team2Goalscompleted = Labelled<ui::Text>("FullTeam2Goals", fullPanel->transform());
    manager->team1flagcomplate = Labelled<ui::Image>("FullTeam1Flag", fullPanel->transform());
    manager->team2flagcomplete = Labelled<ui::Image>("FullTeam2Flag", fullPanel->transform());
    // Each id names its list and index, so a texture read back as "cup/3" shows which list was
    // used and which entry. With the defaults the ids end at "quick/51" and "cup/31".
    for (int i = 0; i < quickFlags; ++i) manager->flags.push_back({"quick/" + std::to_string(i)});
    for (int i = 0; i < cupFlags; ++i) manager->flagsTournment.push_back({"cup/" + std::to_string(i)});
    // Despite its name, this field takes the object that carries the RadarSystem.
    manager->camera = radarObject;
    return manager;
  }
  // The back-key pause with its dialogue watch on "Main Camera".
  PauseController* AddPauseController() {
    platform::GameObject* camera = platform::CreateObject("Main Camera");
    oda = camera->AddComponent<OtherDialoguesActive>();
    // Both panels are null until BuildHud has run, and a dialogue reference that is not set keeps
    // the back key idle.
    oda->matchCompleted = fullPanel;
    oda->halfCompleted = halfPanel;
    return platform::CreateObject("PauseOverlay")->AddComponent<PauseController>();
  }

  // `label` must refer to a live object. One without a text component gives a marker string, so
  // the comparison fails with a readable message instead of a crash.
  static std::string Text(const platform::Ref<platform::GameObject>& label) {
    if (auto* t = label->GetComponent<platform::ScreenText>()) return t->text;
    if (auto* t = label->GetComponent<platform::ui::Text>()) return t->text;
    return "<no text>";
  }
  static std::string Texture(const platform::Ref<platform::GameObject>& image) {
    if (auto* i = image->GetComponent<platform::ScreenImage>()) return i->texture.id;
    if (auto* i = image->GetComponent<platform::ui::Image>()) return i->texture.id;
    return "<no image>";
  }
  // Log lines that start with `prefix`.
  static int Logged(const std::string& prefix) {
    int n = 0;
    // Searching back from position 0 can match only at the start; each match adds 1. An empty
    // prefix counts every entry.
    for (const auto& e : platform::Debug::Entries()) n += e.text.rfind(prefix, 0) == 0;
    return n;
  }
  static int Errors() {
    int n = 0;
    for (const auto& e : platform::Debug::Entries()) n += e.error;
    return n;
  }
  static float Volume() { return platform::AudioListener::volume(); }
  static float TimeScale() { return platform::Time::timeScale(); }
  static const std::string& SceneName() { return platform::SceneManager::ActiveSceneName(); }

  // Plain pointers that own nothing. SetUp renews `gm` alone: the others stay null, or keep the
  // previous case's objects, until BuildHud or AddPauseController runs again.
  GameManager* gm = nullptr;
  Manager* manager = nullptr;
  RadarSystem* radar = nullptr;
  OtherDialoguesActive* oda = nullptr;
  platform::GameObject* radarObject = nullptr;
  platform::GameObject *pausePanel = nullptr, *halfPanel = nullptr, *fullPanel = nullptr;

 private:
  std::filesystem::path root_;
};

