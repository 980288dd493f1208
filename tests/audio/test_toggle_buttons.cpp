// The music and effects toggles.
#include <gtest/gtest.h>

#include "SoundServiceFixture.h"
#include "audio/MusicButton.h"
#include "audio/SFXButton.h"
#include "platform/ui/Graphics.h"

namespace {
using platform::AudioListener::setVolume;
using platform::AudioListener::volume;

class ToggleButtonTest : public SoundServiceFixture {
 protected:
  // Adds the picture and the button to one new object. `image` follows the latest button made, so
  // a test with two buttons must save the first picture before making the second.
  template <class T>
  T* MakeButton(const char* name) {
    platform::GameObject* go = platform::CreateObject(name);
    image = go->AddComponent<platform::ui::Image>();
    T* button = go->AddComponent<T>();
    // Two distinct ids let a test tell from image->texture.id which state is drawn.
    button->onTexture.id = "on";
    button->offTexture.id = "off";
    return button;
  }
  platform::ui::Image* image = nullptr;
};

TEST_F(ToggleButtonTest, MusicButtonPressedTwiceReturnsToWhereItStarted) {
  AudioManager* service = MakeService();
  MusicButton* button = MakeButton<MusicButton>("MusicButton");
  Frames();
  service->PlayBackgroundMusic();
  EXPECT_EQ(image->texture.id, "on");

  // The flag, the playback and the stored value are checked straight after the call, while the
  // picture is checked only after a frame.
  button->Toggle();
  EXPECT_FALSE(service->isMusicOn);
  EXPECT_FALSE(service->backgroundMusic->isPlaying());
  EXPECT_EQ(StoredInts()["isMusicOn"], 0);
  Frames();
  EXPECT_EQ(image->texture.id, "off");

  setVolume(0);  // as a closed quit dialogue can leave it
  button->Toggle();
  EXPECT_TRUE(service->isMusicOn);
  EXPECT_TRUE(service->backgroundMusic->isPlaying());
  EXPECT_EQ(StoredInts()["isMusicOn"], 1);
  // Switching music back on must also lift the listener volume from 0 to 1, or the music would
  // play unheard.
  EXPECT_EQ(volume(), 1);
  Frames();
  EXPECT_EQ(image->texture.id, "on");
  EXPECT_EQ(StoredInts()["isSFXOn"], 1);
}

TEST_F(ToggleButtonTest, SFXButtonOnlyFlipsAndStoresTheSwitch) {
  AudioManager* service = MakeService();
  SFXButton* button = MakeButton<SFXButton>("SFXButton");
  Frames();
  service->PlayBackgroundMusic();
  service->PlayAudienceSound();

  button->OnMouseUpAsButton();  // a click on it
  EXPECT_FALSE(service->isSFXOn);
  EXPECT_EQ(StoredInts()["isSFXOn"], 0);
  EXPECT_EQ(StoredInts()["isMusicOn"], 1);
  // onMatchStart is the source that PlayAudienceSound started above; switching effects off leaves
  // it running.
  EXPECT_TRUE(service->onMatchStart->isPlaying()) << "nothing is stopped";
  EXPECT_TRUE(service->backgroundMusic->isPlaying());
  Frames();
  EXPECT_EQ(image->texture.id, "off");

  button->Toggle();
  EXPECT_TRUE(service->isSFXOn);
  EXPECT_EQ(StoredInts()["isSFXOn"], 1);
  Frames();
  EXPECT_EQ(image->texture.id, "on");
}

// MakeService is not called here, so the buttons find no service to switch.
TEST_F(ToggleButtonTest, WithoutTheServiceBothButtonsStayIdle) {
  MusicButton* music = MakeButton<MusicButton>("MusicButton");
  platform::ui::Image* musicImage = image;
  SFXButton* sfx = MakeButton<SFXButton>("SFXButton");
  // A third id, neither "on" nor "off", so a write of either texture would show.
  musicImage->texture.id = "as-drawn";
  image->texture.id = "as-drawn";
  Frames(2);
  music->Toggle();
  sfx->OnMouseUpAsButton();
  Frames();
  EXPECT_EQ(musicImage->texture.id, "as-drawn");
  EXPECT_EQ(image->texture.id, "as-drawn");
  // Not even a default value may be stored when there is no service.
  EXPECT_FALSE(Store().HasKey("isMusicOn"));
  EXPECT_FALSE(Store().HasKey("isSFXOn"));
}

}  // namespace
