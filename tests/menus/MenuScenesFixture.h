#pragma once
// The build's own scenes and the menus' pictures on the game fixture's
// screen and frames: what every menu test starts from.
#include <gtest/gtest.h>

#include "GameRuntime.h"
#include "content/MatchArt.h"
#include "platform/core/Runtime.h"

class MenuScenesFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(platform::Runtime::Get().loadBuildList());
    content::RegisterContentArt(content::CurrentSides());
  }
  void TearDown() override {
    GameFixture::TearDown();
    platform::Runtime::Get().buildList.clear();
  }
};
