#include "autoplay/MatchView.h"

#include <cassert>

#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SameBytes.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace autoplay {
namespace {
const std::vector<std::string> kOpponentTags = {"AIDefender", "AIMidfiielder", "AIStriker"};
const std::vector<std::string> kTeamTags = {"Player"};
// A named object kept once found: a look-up by name walks the whole scene,
// and the bot looks every frame. Found again once the kept one is gone,
// renamed or switched off, as a fresh look-up would.
class KeptByName {
 public:
  explicit KeptByName(std::string name) : name_(std::move(name)) {}
  GameObject* get() {
    GameObject* go = kept_.get();
    if (!go || go->name != name_ || !go->activeInHierarchy()) {
      go = Find(name_);
      kept_ = go;
    }
    return go;
  }

 private:
  std::string name_;
  Ref<GameObject> kept_;
};
KeptByName gKeeper("OpponentGoalkeeper");
KeptByName gHighlight("Highlight");
constexpr std::string_view kPressedFace = "_pressed";

void Positions(const std::vector<std::string>& tags, std::vector<Vector3>& out) {
  static std::vector<GameObject*> tagged;
  out.clear();
  for (const auto& tag : tags) {
    FindAllWithTag(tag, tagged);
    for (GameObject* go : tagged) out.push_back(go->transform()->position());
  }
}

// Pixels with the origin top left to touch pixels (origin bottom left).
Vector2 TouchCentre(const Rect& q, float screenHeight) { return {q.x + q.width / 2, screenHeight - (q.y + q.height / 2)}; }

std::string_view Label(GameObject* go) {
  if (auto* t = go->GetComponent<ui::Text>(); t && t->enabled()) return t->text;
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->activeInHierarchy())
      if (std::string_view l = Label(child->gameObject()); !l.empty()) return l;
  return {};
}

void SeeButtons(MatchView& v) {
  const float screenHeight = static_cast<float>(Input::screenHeight());
  for (const GuiPass::Record& r : GuiPass::Records()) {
    if (r.texture.empty()) continue;
    std::string_view name = r.texture;
    if (name.ends_with(kPressedFace)) name.remove_suffix(kPressedFace.size());
    if (!(v.buttonLengths & MatchView::LengthBit(name.size()))) continue;
    v.buttons.push_back({name, TouchCentre(r.screen, screenHeight)});
  }
  // A canvas button counts when the last UI pass put it topmost at its centre,
  // so a tap there reaches it. The pass's hits are only compared, never
  // followed: an object they name may have gone since.
  const std::vector<ui::Hit>& hits = ui::UiSystem::Hits();
  static std::vector<ui::Button*> buttons;  // kept: the bot looks every frame
  Runtime::Get().scene().FindObjectsOfType(buttons);
  for (ui::Button* b : buttons) {
    if (!b->enabled() || !b->interactable) continue;
    auto* rt = b->GetComponent<ui::RectTransform>();
    if (!rt) continue;
    const Rect r = rt->screenRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const ui::Hit* top = nullptr;
    for (const ui::Hit& h : hits)
      if (h.screen.Contains(centre)) {
        top = &h;
        break;
      }
    if (!top || top->object != b->gameObject()) continue;
    if (std::string_view label = Label(b->gameObject()); !label.empty())
      v.buttons.push_back({label, TouchCentre(r, screenHeight)});
  }
}

void SeeWords(std::vector<std::string_view>& words) {
  static std::vector<ui::Text*> texts;
  Runtime::Get().scene().FindObjectsOfType(texts);
  for (ui::Text* t : texts)
    if (t->enabled() && !t->text.empty()) words.push_back(t->text);
}
}  // namespace

const SeenButton* MatchView::button(std::string_view name) const {
  assert((buttonLengths & LengthBit(name.size())) && "a name the view was not told to keep");
  for (const SeenButton& b : buttons)
    if (b.name == name) return &b;
  return nullptr;
}

const std::vector<std::string_view>& MatchView::words() const {
  if (!wordsRead_) {
    SeeWords(words_);
    wordsRead_ = true;
  }
  return words_;
}

bool MatchView::shows(std::string_view word) const {
  for (std::string_view w : words())
    if (w == word) return true;
  return false;
}

void Look(MatchView& v) {
  v.ballSeen = v.ballCarried = v.controlling = v.keeperSeen = false;
  v.ball = v.ballVelocity = v.me = v.keeper = Vector3(0);
  v.carrierTag.clear();
  v.firstHalf = true;
  v.playing = v.humanThrowIn = false;
  v.teammates.clear();
  v.opponents.clear();
  v.buttons.clear();
  v.words_.clear();
  v.wordsRead_ = false;
  SeeButtons(v);  // an ad or a dialog may be up before there is a ball
  BallScript* ball = FindObjectOfType<BallScript>();
  if (!ball) return;
  v.ballSeen = true;
  v.ball = ball->transform()->position();
  if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) v.ballVelocity = rb->velocity();
  v.ballCarried = ball->ownerPlayer.get() != nullptr;
  if (v.ballCarried) v.carrierTag = ball->lastOwnerTag;
  const GameManager& game = GameManager::SharedObject();
  v.firstHalf = game.IsFirstHalf;
  v.playing = game.IsGameReady;
  v.humanThrowIn = game.OpponentMadeFoul;
  if (GameObject* me = gHighlight.get()) {
    v.controlling = true;
    v.me = me->transform()->position();
  }
  Positions(kOpponentTags, v.opponents);
  if (!SameText(v.carrierTag, kTeamTags.front())) return;  // the rest only matters with the ball at our feet
  Positions(kTeamTags, v.teammates);
  if (GameObject* keeper = gKeeper.get()) {
    v.keeperSeen = true;
    v.keeper = keeper->transform()->position();
  }
}

MatchView Look() {
  MatchView v;
  Look(v);
  return v;
}

}  // namespace autoplay
