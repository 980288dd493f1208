#pragma once
// How the local networks put their ads on the screen: retained-UI canvases in
// front of everything the game draws, kept across scene loads. A full-screen
// ad or the consent form takes every touch and key while it is up (its
// backdrop covers the screen and frames hold); its buttons are ordinary
// buttons, so an input file's taps and the autoplay bot press them like a
// finger. Button methods: "CloseAd", "OpenAdLink", "GiveConsent", "RefuseConsent".
// A creative's picture comes in three shapes, texture ids TEXTURE/fullscreen,
// TEXTURE/banner (320 x 50) and TEXTURE/rectangle (300 x 250).
#include <functional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ads {

enum class Format { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomLeft };

// The buttons' target on each overlay: what its taps do.
class AdView final : public Component {
 public:
  std::function<void()> onClose, onLink;
  std::function<void(bool consent)> onConsent;
  void CloseAd();
  void OpenAdLink();
  void GiveConsent();
  void RefuseConsent();
};

struct FullScreenSpec {
  Format format = Format::Interstitial;
  Creative creative;
  std::string network;  // a small label in the corner, e.g. "Ad"
  float countdown = 0;  // real seconds before it may be closed (rewarded ads)
  std::string countdownLabel = "Reward in";
};
struct FullScreenEvents {
  std::function<void()> opened, impression, clicked, closed;
  std::function<void()> countdownDone;
};

namespace Overlay {
// Puts the ad up: the app pauses (it is away behind the ad) until its close.
// False, with nothing shown, while another full-screen ad or the form is up.
bool ShowFullScreen(const FullScreenSpec& spec, FullScreenEvents events);
bool FullScreenUp();
bool Closable();  // its close button is showing
void CloseFullScreen();
float CountdownLeft();

// A banner of its standard size at its place, hidden until shown.
Ref<GameObject> MakeBanner(Format format, BannerPosition at, std::function<void()> onClick);
void PlaceBanner(GameObject* banner, BannerPosition at);
void SetBannerCreative(GameObject* banner, const Creative& creative);

// The consent form; frames hold until one of its two buttons answers.
bool ShowConsentForm(std::function<void(bool consent)> answered);
bool ConsentFormUp();

// Per frame, held frames too: countdowns and the back key.
void Tick();
void Reset();
}  // namespace Overlay

}  // namespace platform::ads
