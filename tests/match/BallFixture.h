#pragma once
// A pitch with a ball (rigid body, possession record) and players built in
// code, on the game fixture's frames.
#include <gtest/gtest.h>

#include "GameRuntime.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

class BallFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    gm = &GameManager::SharedObject();
    ballObject = platform::CreateObject("SoccerBall");
    ballObject->tag = "TheSoccerBall";
    ballObject->transform()->setPosition({0, 0.11f, 0});
    body = ballObject->AddComponent<platform::Rigidbody>();
    body->useGravity = false;  // no pitch under it here
    ball = ballObject->AddComponent<BallScript>();
    Frames();  // the ball's first frame: free, its starting spot taken
  }

  platform::Transform* AddPlayer(const std::string& name, const std::string& tag, platform::Vector3 at = {2, 0, 0},
                                 platform::Vector3 euler = {0, 0, 0}) {
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = tag;
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles(euler);
    return go->transform();
  }
  // Puts the game clock at `t` without running a frame.
  static void At(float t) { platform::Time::State().time = t; }
  platform::Vector3 BallPosition() const { return ballObject->transform()->position(); }

  GameManager* gm = nullptr;
  platform::GameObject* ballObject = nullptr;
  platform::Rigidbody* body = nullptr;
  BallScript* ball = nullptr;
};
