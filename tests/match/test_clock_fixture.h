#pragma once
// A match built in code for the clock, kick-off and goal tests: the sound
// service with the game's sounds, the GUI pass with touches, clips advancing
// after LateUpdate and the in-memory settings store. Frames are 1/64 s, so
// game time sums exactly.
#include <gtest/gtest.h>

#include <string>

#include "GameExpect.h"
#include "audio/AudioManager.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClips.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "match/CPlayerScript.h"
#include "match/GoalCeleberationManager.h"
#include "opponents/AI_Striker.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiSystem.h"

class MatchFlowTest : public ::testing::Test {
 public:
  static constexpr float kDt = 1.0f / 64;
  static constexpr float kBallMass = 100;
  static inline const platform::Vector3 kCentreSpot{0, 0.158f, 0};

 protected:
  void SetUp() override {
    using namespace platform;
    Debug::SetEcho(false);
    Runtime& rt = Runtime::Get();
    rt.Reset();
    Debug::Clear();
    savedRoot_ = rt.assetRoot;
    rt.assetRoot = PITCHSIDE_BINARY_DIR "/assets";
    AudioClips::Forget();
    AnimationClips::Forget();
    InputFeed::Reset();
    InputFeed::SetScreenSize(1280, 720);
    ui::UiSystem::Install();
    rt.hooks.pollInput = [] { InputFeed::BeginFrame(Time::unscaledDeltaTime()); };
    rt.hooks.animate = [] { AnimationSystem::Advance(Time::deltaTime()); };
    gm = &GameManager::SharedObject();
  }
  void TearDown() override {
    using namespace platform;
    Runtime& rt = Runtime::Get();
    rt.Reset();
    rt.hooks = FrameHooks{};
    rt.assetRoot = savedRoot_;
    InputFeed::Reset();
    AudioClips::Forget();
    AnimationClips::Forget();
  }

  // The sound service as the start-up scene has it, kept from moving on to the main menu.
  AudioManager* MakeSound() {
    using platform::AudioSource;
    struct Slot {
      const char* object;
      const char* clip;
      platform::Ref<AudioSource> AudioManager::*member;
    };
    const Slot slots[] = {
        {"BackgroundMusic", "menu_music", &AudioManager::backgroundMusic},
        {"PauseWhistle", "whistle_end", &AudioManager::pauseWhistle},
        {"ResumeWhistle", "whistle_kickoff", &AudioManager::resumeWhistle},
        {"OnGoal", "crowd_goal", &AudioManager::onGoal},
        {"OnMatchStart", "crowd_ambience", &AudioManager::onMatchStart},
    };
    platform::GameObject* go = platform::CreateObject("AudioManager");
    std::vector<AudioSource*> sources;
    for (const Slot& s : slots) {
      auto* source = platform::CreateObject(s.object, go->transform())->AddComponent<AudioSource>();
      source->clip.id = s.clip;
      source->loop = std::string(s.clip) == "menu_music" || std::string(s.clip) == "crowd_ambience";
      sources.push_back(source);
    }
    sound = go->AddComponent<AudioManager>();
    for (size_t i = 0; i < sources.size(); ++i) sound->*slots[i].member = sources[i];
    platform::Scene::EnsureStarted(*sound);
    sound->CancelInvoke<&AudioManager::LoadMainMenu>();
    return sound;
  }
  bool Playing(platform::Ref<platform::AudioSource> AudioManager::*member) const {
    return sound && (sound->*member) && (sound->*member)->isPlaying();
  }

  // The ball on the centre spot: free, at rest, with its possession record.
  void MakeBall() {
    ballObject = platform::CreateObject("Ball");
    ballObject->tag = "TheSoccerBall";
    ballObject->transform()->setPosition(kCentreSpot);
    body = ballObject->AddComponent<platform::Rigidbody>();
    body->useGravity = false;
    body->mass = kBallMass;
    ballCollider = ballObject->AddComponent<platform::SphereCollider>();
    ball = ballObject->AddComponent<BallScript>();
  }

  platform::GameObject* MakeSpot(const std::string& name, platform::Vector3 at) {
    platform::GameObject* go = platform::CreateObject(name);
    go->transform()->setPosition(at);
    return go;
  }

  // The human kick-off taker with its spots and the player it passes to.
  PlayerPosition* MakeTaker(platform::Vector3 spot = {-0.5f, 0, 0}, platform::Vector3 wait = {-9.8f, 0, 0}) {
    platform::GameObject* receiver = MakeSpot("HomeAttackerRight", {-1.2f, 0, -9.6f});
    receiver->tag = "Player";
    platform::GameObject* go = platform::CreateObject("HomeAttackerLeft");
    go->tag = "Player";
    go->transform()->setPosition({-3, 0, 4});  // wherever the layout left it
    auto* anim = go->AddComponent<platform::Animation>();
    anim->AddClip("pase", 0.6f, platform::WrapMode::Once);
    taker = go->AddComponent<PlayerPosition>();
    taker->passButtonStyle.normal.id = "ui/kickoff";
    taker->InitialPositonTransform = MakeSpot("PlayerKickOffSpot", spot)->transform();
    taker->SecondaryPositonTransform = MakeSpot("PlayerKickOffWait", wait)->transform();
    taker->passingPlayer = receiver->transform();
    return taker;
  }

  // A computer striker facing the human goal, with its clips (timing only).
  AI_Striker* AddStriker(platform::Vector3 at) {
    platform::GameObject* go = platform::CreateObject("Opponent");
    go->tag = "AIStriker";
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, 270, 0});
    auto* anim = go->AddComponent<platform::Animation>();
    for (const char* clip : {"corriendo", "reposo", "tiro", "pase", "entrada"})
      anim->AddClip(clip, 0.6f, platform::WrapMode::Loop);
    auto* s = go->AddComponent<AI_Striker>();
    if (!humanGoal) humanGoal = MakeSpot("PlayerGoalTarget", {-55, 0.5f, 0})->transform();
    s->goal = humanGoal;
    return s;
  }

  // The match camera, a goal camera switched off until a goal, and the
  // celebration: its camera (off) with a celebration player per side.
  void MakeCameras() {
    platform::GameObject* main = platform::CreateObject("Main Camera");
    main->tag = "MainCamera";
    mainCamera = main->AddComponent<platform::Camera>();
    for (platform::GameObject** cam : {&playerGoalCamera, &opponentGoalCamera}) {
      platform::GameObject* go = platform::CreateObject(cam == &playerGoalCamera ? "PlayerGoalCamera" : "OpponentGoalCamera");
      go->AddComponent<platform::Camera>()->depth = 5;
      go->AddComponent<platform::FollowCamera>()->target = ballObject;
      go->SetActive(false);
      *cam = go;
    }
    std::vector<platform::Ref<platform::GameObject>> players;
    for (const char* name : {"CelebrationPlayerHome", "CelebrationPlayerAway"}) {
      platform::GameObject* go = platform::CreateObject(name);
      go->transform()->setPosition({0, 0, -30});
      go->transform()->setEulerAngles({0, 180, 0});
      auto* anim = go->AddComponent<platform::Animation>();
      anim->AddClip(CPlayerScript::kRun, 1.4f, platform::WrapMode::Once);
      anim->AddClip(CPlayerScript::kAfterRunning, 0.6f, platform::WrapMode::Once);
      anim->AddClip(CPlayerScript::kAfterGoal, 1.4f, platform::WrapMode::Once);
      anim->AddClip("reposo", 2, platform::WrapMode::Loop);
      anim->clip = "reposo";  // the layout's idle, played when the player is first switched on
      go->AddComponent<CPlayerScript>();
      players.emplace_back(go);
    }
    // Switched on once its settings are in, as a scene load would awake it.
    platform::GameObject* cam = platform::CreateObject("CelebrationCamera");
    cam->SetActive(false);
    cam->AddComponent<platform::Camera>()->depth = 10;
    celebration = cam->AddComponent<GoalCeleberationManager>();
    celebration->players = players;
    celebration->mCamera = mainCamera;
    cam->SetActive(true);
  }
  platform::GameObject* Celebrating(int side) const { return celebration->players[side].get(); }

  void Frames(int n = 1, float dt = kDt) {
    for (int i = 0; i < n; ++i) platform::Runtime::Get().Frame(dt);
  }
  // Frames until `seconds` more of game time (at time scale 1) have passed.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

  // A tap on a GUI rectangle: pressed on one frame, released on the next.
  void Tap(platform::Rect r) {
    const float h = static_cast<float>(platform::Input::screenHeight());
    const float x = r.x + r.width / 2, y = h - (r.y + r.height / 2);
    platform::InputFeed::TouchDown(0, x, y);
    Frames();
    platform::InputFeed::TouchUp(0, x, y);
    Frames();
  }
  // The kick-off button as the last GUI pass drew it.
  static int KickOffButtons() {
    int n = 0;
    for (const auto& r : platform::GuiPass::Records())
      if (r.kind == "Button" && r.rect == PlayerPosition::ButtonRect()) ++n;
    return n;
  }

  static platform::SettingsStore& Store() { return platform::SettingsStore::Current(); }

  GameManager* gm = nullptr;
  AudioManager* sound = nullptr;
  platform::GameObject* ballObject = nullptr;
  platform::Rigidbody* body = nullptr;
  platform::SphereCollider* ballCollider = nullptr;
  BallScript* ball = nullptr;
  PlayerPosition* taker = nullptr;
  platform::Transform* humanGoal = nullptr;
  platform::Camera* mainCamera = nullptr;
  platform::GameObject* playerGoalCamera = nullptr;
  platform::GameObject* opponentGoalCamera = nullptr;
  GoalCeleberationManager* celebration = nullptr;

 private:
  std::string savedRoot_;
};
