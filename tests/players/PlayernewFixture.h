#pragma once
// The stamina player on the field players' pitch: the same ball, highlight
// and clips, with the sprint bar and the sprint effect as plain objects.
#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "players/PlayerFixture.h"
#include "players/Playernew.h"

class PlayernewFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    bar = platform::CreateObject("SprintBar");
    effect = platform::CreateObject("SprintEffect");
  }

  // Facing +x, with the five clips; `withPlayer` adds a switched-off Player beside it.
  Playernew* AddPlayernew(platform::Vector3 at, const std::string& name = "Stamina", bool withPlayer = false) {
    using platform::WrapMode;
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = "Player";
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, 90, 0});
    auto* anim = go->AddComponent<platform::Animation>();
    anim->AddClip(Playernew::kRun, 0.66f, WrapMode::Loop);
    anim->AddClip(Playernew::kIdle, 2, WrapMode::Loop);
    anim->AddClip(Playernew::kShot, 0.75f, WrapMode::Once);
    anim->AddClip(Playernew::kPass, 0.6f, WrapMode::Once);
    anim->AddClip(Playernew::kTackled, 1, WrapMode::Once);
    Playernew* p = go->AddComponent<Playernew>();
    p->sprintbar = bar;
    p->acb = effect;
    p->sprintButton.id = "sprint";
    p->passButton.id = "pass";
    p->shootButton.id = "shoot";
    p->tackleButton.id = "tackle";
    p->barTexture.id = "bar";
    if (withPlayer) go->AddComponent<Player>()->setEnabled(false);
    return p;
  }
  void Give(Playernew* p) { ball->ownerPlayer = p->transform(); }
  void HoldSprint(const Playernew* p) { Press(9, Middle(p->sprintButtonRect)); }
  void LetGoOfSprint(const Playernew* p) { Release(9, Middle(p->sprintButtonRect)); }
  float BarScale() const { return bar->transform()->localScale().z; }

  platform::GameObject* bar = nullptr;
  platform::GameObject* effect = nullptr;
};
