/*
 * Builds the ads' screens out of ordinary UI objects and runs them: at most one full-screen ad or
 * consent form at a time, plus banners that the caller holds. A button finds the AdView on its
 * canvas root by method name, and the AdView calls the function that screen gave it. Clicks are
 * passed on within the tap, while the other events and the consent answer go through Post and run
 * later from DeliverDue. Live records the ad or form that is up, and Tick moves the countdown
 * between frames.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

namespace platform::ads {
using ui::RectTransform;

// Each screen sets just the callbacks it uses, and an empty one makes the call do nothing: a
// banner, for instance, sets onLink alone.
void AdView::CloseAd() {
  if (onClose) onClose();
}
void AdView::OpenAdLink() {
  if (onLink) onLink();
}
void AdView::GiveConsent() {
  if (onConsent) onConsent(true);
}
void AdView::RefuseConsent() {
  if (onConsent) onConsent(false);
}

namespace {
// Tick comes first so that what it posts with no delay, such as the end of a countdown, is
// delivered in the same pass.
void InstallBetweenFrames() {
  Runtime::Get().hooks.betweenFrames = [] {
    Overlay::Tick();
    DeliverDue();
  };
}

const bool kView = [] {
  // Buttons look these methods up by text, so the names must match the strings put into ButtonCall
  // below.
  RegisterComponent<AdView>("AdView")
      .method("CloseAd", &AdView::CloseAd)
      .method("OpenAdLink", &AdView::OpenAdLink)
      .method("GiveConsent", &AdView::GiveConsent)
      .method("RefuseConsent", &AdView::RefuseConsent);
  AddReset([] { Overlay::Reset(); });
  // What is on the screen, for tests and the bot: {"fullScreen", "closable", "countdown", "consentForm", "pending"}.
  DumpSections::Add("ads", [] {
    return nlohmann::json{{"fullScreen", Overlay::FullScreenUp()},
                          {"closable", Overlay::Closable()},
                          {"countdown", Overlay::CountdownLeft()},
                          {"consentForm", Overlay::ConsentFormUp()},
                          {"pending", PendingCount()}};
  });
  // Between frames, held ones too: countdowns and the back key, then the
  // networks' answers. Held for the process: every reset puts it back.
  InstallBetweenFrames();
  EngineContext::AddReset("ad delivery", InstallBetweenFrames);
  return true;
}();

// In front of any canvas a game would sort.
constexpr int kBannerOrder = 30000, kFullScreenOrder = 31000, kConsentOrder = 32000;

const Color kInk{1, 1, 1, 1}, kDark{0.04f, 0.06f, 0.10f, 1}, kBadge{0.98f, 0.78f, 0.12f, 1};

// What is up now. `root` and `consent` double as the flags for it: each is set when its screen is
// built and cleared as soon as that screen closes, without relying on when Destroy takes effect.
struct Live {
  Ref<GameObject> root;  // the full-screen ad's canvas
  Ref<GameObject> close, countdownText;
  FullScreenEvents events;
  Format format = Format::Interstitial;
  // Real time, as is `countdown`, so the wait does not depend on the game's own clock.
  double shownAt = 0;
  float countdown = 0;
  // The countdown is over and the close button shows. True from the start for an ad without a
  // countdown, which therefore gets no countdownDone.
  bool counted = false;
  std::string countdownLabel;
  Ref<GameObject> consent;
  std::function<void(bool)> answered;
};
Live& L() { return EngineContext::Get().state<Live>(); }

// Places `go` in its parent, adding a RectTransform only if it has none, so it can be called again
// to move something. With equal anchors `size` is the size itself; with anchors spread apart it is
// added to the span between them.
RectTransform* Rt(GameObject* go, Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos, Vector2 size) {
  auto* rt = go->GetComponent<RectTransform>();
  if (!rt) rt = go->AddComponent<RectTransform>();
  rt->anchorMin = aMin;
  rt->anchorMax = aMax;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

GameObject* Node(GameObject* parent, const std::string& name) {
  return CreateObject(name, parent ? parent->transform() : nullptr);
}

// A panel: a picture or a flat colour filling its rect.
GameObject* Panel(GameObject* parent, const std::string& name, Color color, const std::string& texture = "",
                  bool blocks = true) {
  GameObject* go = Node(parent, name);
  auto* img = go->AddComponent<ui::Image>();
  img->color = color;
  img->texture.id = texture;
  img->raycastTarget = blocks;
  return go;
}

GameObject* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Color color,
                  ui::TextAnchor align = ui::TextAnchor::MiddleCenter, bool bold = true) {
  GameObject* go = Node(parent, name);
  auto* t = go->AddComponent<ui::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->bold = bold;
  return go;
}

void Stretch(GameObject* go) { Rt(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// A button calling `method` on the overlay's AdView.
GameObject* ButtonOn(GameObject* parent, GameObject* view, const std::string& name, const std::string& method,
                     const std::string& text, Color color, int fontSize) {
  // The panel keeps its default of catching taps, which the button needs.
  GameObject* go = Panel(parent, name, color);
  auto* b = go->AddComponent<ui::Button>();
  ui::ButtonCall call;
  call.target = view;
  call.component = "AdView";
  call.method = method;
  b->onClick.push_back(call);
  GameObject* label = Label(go, name + " Label", text, fontSize, kInk);
  Stretch(label);
  return go;
}

// The AdView goes on the root, which is why buttons take the root as their target. The canvas
// outlives scene changes, so it stays until something destroys it explicitly.
GameObject* Canvas(const std::string& name, int order) {
  GameObject* root = CreateObject(name);
  auto* c = root->AddComponent<ui::Canvas>();
  c->sortingOrder = order;
  root->AddComponent<RectTransform>();
  root->AddComponent<AdView>();
  DontDestroyOnLoad(root);
  return root;
}

// Anchor and pivot are the same point, so the banner sits flush with its corner or edge without an
// offset: for TopRight, {1, 1} puts its top right corner on the screen's.
void BannerRect(GameObject* go, Format format, BannerPosition at) {
  Vector2 size = format == Format::MediumRectangle ? Vector2{300, 250} : Vector2{320, 50};
  Vector2 anchor{0.5f, 1};
  if (at == BannerPosition::TopLeft) anchor = {0, 1};
  if (at == BannerPosition::TopRight) anchor = {1, 1};
  if (at == BannerPosition::BottomLeft) anchor = {0, 0};
  Rt(go, anchor, anchor, anchor, {0, 0}, size);
}

// One texture id serves every shape through a suffix: "promo" with "/banner" gives "promo/banner".
// An empty id stays empty, which leaves the plain panel.
std::string Picture(const Creative& c, const char* shape) { return c.texture.empty() ? "" : c.texture + shape; }

void Finish(GameObject* root) {
  if (root) Destroy(root);
}
}  // namespace

namespace Overlay {

bool FullScreenUp() { return static_cast<bool>(L().root); }
bool ConsentFormUp() { return static_cast<bool>(L().consent); }
// Read from the close button itself, so what the player sees and what CloseFullScreen allows
// cannot differ.
bool Closable() {
  GameObject* c = L().close.get();
  return c && c->activeSelf();
}
// Seconds left, 0 with no ad or no countdown. A 5 second countdown shown at 12.0 has 2.5 left at
// 14.5.
float CountdownLeft() {
  if (!L().root || L().countdown <= 0) return 0;
  return std::max(0.0f, L().countdown - static_cast<float>(Time::realtimeSinceStartup() - L().shownAt));
}

// Returns false, with nothing built and no event called, while another ad or the consent form is
// up. On true, the caller hears the rest through `events`.
bool ShowFullScreen(const FullScreenSpec& spec, FullScreenEvents events) {
  Live& l = L();
  if (l.root || l.consent) return false;
  GameObject* root = Canvas("Ad Overlay", kFullScreenOrder);
  auto* view = root->GetComponent<AdView>();
  GameObject* back = Panel(root, "Ad Backdrop", kDark);
  Stretch(back);
  // The picture takes most of the screen; a tap on it is a click on the ad.
  GameObject* art = Panel(root, "Ad Creative", {1, 1, 1, 1}, Picture(spec.creative, "/fullscreen"));
  Rt(art, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {880, 495});
  auto* artButton = art->AddComponent<ui::Button>();
  // The same white as the picture's own colour, so a press does not tint it.
  artButton->pressedColor = {1, 1, 1, 1};
  ui::ButtonCall link;
  link.target = root;
  link.component = "AdView";
  link.method = "OpenAdLink";
  artButton->onClick.push_back(link);
  if (!spec.creative.headline.empty()) {
    GameObject* head = Label(root, "Ad Headline", spec.creative.headline, 30, kInk);
    Rt(head, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {880, 40});
  }
  GameObject* badge = Panel(root, "Ad Badge", kBadge, "", false);
  // The width follows the name's length: five letters give 5 x 14 + 24 = 94.
  Rt(badge, {0, 1}, {0, 1}, {0, 1}, {16, -16}, {spec.network.size() * 14.0f + 24, 30});
  GameObject* badgeText = Label(badge, "Ad Badge Label", spec.network.empty() ? "Ad" : spec.network, 18, kDark);
  Stretch(badgeText);

  GameObject* close = ButtonOn(root, root, "Ad Close", "CloseAd", "X", {0.12f, 0.12f, 0.14f, 0.92f}, 30);
  Rt(close, {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {56, 56});
  GameObject* countdown = Label(root, "Ad Countdown", "", 22, kInk, ui::TextAnchor::MiddleRight);
  Rt(countdown, {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {320, 56});
  // The close button and the countdown share the top right corner, so just one of them is active;
  // Tick swaps them when the time is up.
  close->SetActive(spec.countdown <= 0);
  countdown->SetActive(spec.countdown > 0);

  l.root = root;
  l.close = close;
  l.countdownText = countdown;
  l.events = std::move(events);
  l.format = spec.format;
  l.shownAt = Time::realtimeSinceStartup();
  l.countdown = spec.countdown;
  l.counted = spec.countdown <= 0;
  l.countdownLabel = spec.countdownLabel;
  // Captures nothing and reads the live state at the time of the tap.
  view->onClose = [] { CloseFullScreen(); };
  view->onLink = [] {
    if (L().events.clicked) L().events.clicked();
  };
  // Must be matched by a false when the ad goes; CloseFullScreen and Reset both do that.
  Application::SetAway(Application::Away::Overlay, true);
  // Writes the countdown's first text now, since the label was created empty.
  Tick();
  // The network's callbacks come as a real one's would: opened, then the impression.
  FullScreenEvents& e = l.events;
  if (e.opened) Post(0, e.opened);
  if (e.impression) Post(0, e.impression);
  return true;
}

// Does nothing without an ad or while its countdown runs. The state is cleared before the closed
// event is delivered, so that callback can already show the next ad.
void CloseFullScreen() {
  Live& l = L();
  if (!l.root || !Closable()) return;
  Finish(l.root.get());
  l.root.reset();
  l.close.reset();
  l.countdownText.reset();
  Application::SetAway(Application::Away::Overlay, false);
  // Posts a copy, so clearing the events below does not lose it.
  if (l.events.closed) Post(0, l.events.closed);
  l.events = {};
}

// Builds a hidden banner and hands it to the caller, who fills, shows and destroys it. It is not
// recorded in Live, so Overlay::Reset leaves it alone. Later calls find its parts by object name,
// and the root's name is the one record of its format, so these names must not change.
Ref<GameObject> MakeBanner(Format format, BannerPosition at, std::function<void()> onClick) {
  GameObject* root = Canvas(format == Format::MediumRectangle ? "Ad Rectangle" : "Ad Banner", kBannerOrder);
  auto* view = root->GetComponent<AdView>();
  view->onLink = std::move(onClick);
  GameObject* frame = Panel(root, "Ad Frame", kDark);
  BannerRect(frame, format, at);
  auto* b = frame->AddComponent<ui::Button>();
  ui::ButtonCall link;
  link.target = root;
  link.component = "AdView";
  link.method = "OpenAdLink";
  b->onClick.push_back(link);
  // Lets taps through, because the button is on the frame behind it.
  GameObject* art = Panel(frame, "Ad Creative", {1, 1, 1, 1}, "", false);
  // Stretched to the frame less 4 units each way, which leaves a rim of 2 on every side.
  Rt(art, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-4, -4});
  art->SetActive(false);  // until an ad fills it
  GameObject* badge = Panel(frame, "Ad Badge", kBadge, "", false);
  Rt(badge, {0, 1}, {0, 1}, {0, 1}, {2, -2}, {26, 16});
  Stretch(Label(badge, "Ad Badge Label", "Ad", 11, kDark));
  root->SetActive(false);
  return Ref<GameObject>(root);
}

void PlaceBanner(GameObject* banner, BannerPosition at) {
  if (!banner) return;
  bool rect = banner->name == "Ad Rectangle";
  for (Transform* t : banner->transform()->children())
    if (t->gameObject()->name == "Ad Frame")
      BannerRect(t->gameObject(), rect ? Format::MediumRectangle : Format::Banner, at);
}

// Looks two levels down, root to frame to picture, and picks the texture suffix by the root's
// name. It reveals the picture but not the banner, whose root keeps its own active state.
void SetBannerCreative(GameObject* banner, const Creative& creative) {
  if (!banner) return;
  for (Transform* t : banner->transform()->children())
    for (Transform* c : t->children())
      if (c->gameObject()->name == "Ad Creative") {
        c->gameObject()->GetComponent<ui::Image>()->texture.id =
            Picture(creative, banner->name == "Ad Rectangle" ? "/rectangle" : "/banner");
        c->gameObject()->SetActive(true);
      }
}

// Refuses, dropping `answered` uncalled, while a form or an ad is up. The form has no close
// button, and Tick's back key handling covers ads alone, so the player has to pick one of the two
// buttons.
bool ShowConsentForm(std::function<void(bool)> answered) {
  Live& l = L();
  if (l.consent || l.root) return false;
  GameObject* root = Canvas("Consent Form", kConsentOrder);
  Stretch(Panel(root, "Consent Backdrop", {0, 0, 0, 0.72f}));
  GameObject* card = Panel(root, "Consent Card", {0.97f, 0.97f, 0.98f, 1});
  Rt(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {660, 330});
  GameObject* title = Label(card, "Consent Title", "We value your privacy", 34, kDark);
  // Spans the card's width less 60, so 660 gives 600.
  Rt(title, {0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-60, 44});
  GameObject* body = Label(card, "Consent Body",
                           "Ads keep this app free. With your consent, our ad partners may use data from this "
                           "device to choose the ads you see and to measure them. Without it you still see ads, "
                           "only less suited to you.",
                           20, {0.22f, 0.24f, 0.28f, 1}, ui::TextAnchor::UpperLeft, false);
  Rt(body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -96}, {-80, 180});
  GameObject* yes = ButtonOn(card, root, "Consent Yes", "GiveConsent", "Consent", {0.10f, 0.42f, 0.86f, 1}, 24);
  Rt(yes, {1, 0}, {1, 0}, {1, 0}, {-40, 36}, {260, 64});
  GameObject* no =
      ButtonOn(card, root, "Consent No", "RefuseConsent", "Do not consent", {0.42f, 0.45f, 0.50f, 1}, 24);
  Rt(no, {0, 0}, {0, 0}, {0, 0}, {40, 36}, {260, 64});
  root->GetComponent<AdView>()->onConsent = [](bool consent) {
    Live& s = L();
    // A second tap finds the form already gone, so the answer is given once.
    if (!s.consent) return;
    Finish(s.consent.get());
    s.consent.reset();
    Application::SetModal(false);
    auto done = std::move(s.answered);
    s.answered = nullptr;
    // Delivered after the form is cleared and the modal state lifted, so the callback may open an
    // ad straight away.
    if (done) Post(0, [done, consent] { done(consent); });
  };
  l.consent = root;
  l.answered = std::move(answered);
  Application::SetModal(true);
  return true;
}

// Runs between frames, and once from ShowFullScreen. The swap to the close button comes before the
// back key check, so a press in the very pass that ends the countdown already closes the ad.
void Tick() {
  Live& l = L();
  if (l.root) {
    // Rounded up for the label: 2.3 left reads "3 s", and the text goes from "1 s" to hidden
    // without showing 0.
    float left = CountdownLeft();
    if (!l.counted && left <= 0) {
      l.counted = true;
      if (GameObject* c = l.countdownText.get()) c->SetActive(false);
      if (GameObject* c = l.close.get()) c->SetActive(true);
      // `counted` is set above, so this is posted once per ad, and ahead of a closed event from
      // the same pass.
      if (l.events.countdownDone) Post(0, l.events.countdownDone);
    } else if (!l.counted) {
      if (auto* t = l.countdownText.get() ? l.countdownText.get()->GetComponent<ui::Text>() : nullptr)
        t->text = l.countdownLabel + " " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    }
    // The back key closes a closable ad, and only the ad hears it.
    if (Input::backKeyDown() && Closable()) CloseFullScreen();
  }
}

// Takes down the ad or form without posting closed or the consent answer, so nobody waiting on
// them is called.
void Reset() {
  Live& l = L();
  if (l.root) Finish(l.root.get());
  if (l.consent) Finish(l.consent.get());
  if (l.root) Application::SetAway(Application::Away::Overlay, false);
  if (l.consent) Application::SetModal(false);
  l = Live{};
}

}  // namespace Overlay
}  // namespace platform::ads
