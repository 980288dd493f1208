/*
 * Moves the menu camera each frame between three views, chosen by which team panel is active.
 * LateUpdate asks view() for the view, lets dress() renew the kits while a team is being picked,
 * shows and turns the players, then eases the transform toward the wanted pose. dressed_ remembers
 * the last sides registered, and angle_ advances in every view, so the orbit goes on while the
 * camera is near a player.
 */
#include "menus/MenuStage.h"

#include <cmath>

#include "content/MatchArt.h"
#include "match/GameManager.h"
#include "menus/Guimanager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

using namespace platform;

REGISTER_COMPONENT(MenuStage) {
  r.field("guimanager", &MenuStage::guimanager)
      .field("homePlayer", &MenuStage::homePlayer)
      .field("awayPlayer", &MenuStage::awayPlayer)
      .field("orbitLength", &MenuStage::orbitLength)
      .field("orbitWidth", &MenuStage::orbitWidth)
      .field("orbitHeight", &MenuStage::orbitHeight)
      .field("orbitSpeed", &MenuStage::orbitSpeed)
      .field("turnSpeed", &MenuStage::turnSpeed)
      .field("glide", &MenuStage::glide);
}

namespace {
bool Shown(const Ref<GameObject>& panel) { return panel.get() && panel->activeSelf(); }

struct ViewPose {
  Vector3 eye, target;
};
}  // namespace

MenuStage::View MenuStage::view() const {
  const Guimanager* m = guimanager.get();
  if (!m) return View::Wide;
  if (Shown(m->firstTeamselection)) return View::Home;
  if (Shown(m->secondTeamselection)) return View::Away;
  return View::Wide;
}

void MenuStage::dress() {
  const Guimanager* m = guimanager.get();
  if (!m) return;
  const bool cup = !GameManager::SharedObject().isQuickMatch;
  content::MatchSides want = content::ResolveSides(m->i, cup ? Guimanager::team2 : m->j, cup);
  if (want.home == dressed_.home && want.away == dressed_.away && want.cup == dressed_.cup) return;
  // Only a change of team builds new kits (a few milliseconds each).
  content::RegisterKitArt(want);
  dressed_ = want;
}

void MenuStage::LateUpdate() {
  // Unscaled time keeps the camera and players moving even when the time scale is 0.
  const float dt = Time::State().unscaledDeltaTime;
  const View v = view();
  if (v != View::Wide) dress();
  // One player on his own while his team is picked; both at the centre spot otherwise.
  if (GameObject* go = homePlayer.get()) go->SetActive(v != View::Away);
  if (GameObject* go = awayPlayer.get()) go->SetActive(v != View::Home);
  for (const Ref<GameObject>& p : {homePlayer, awayPlayer})
    if (GameObject* go = p.get()) go->transform()->Rotate({0, turnSpeed * dt, 0}, Space::World);

  angle_ += orbitSpeed * dt;
  ViewPose want;
  const Vector3 home = homePlayer ? homePlayer->transform()->position() : Vector3{0};
  const Vector3 away = awayPlayer ? awayPlayer->transform()->position() : Vector3{0};
  // The player stands right of centre, clear of the panel's flag and name.
  switch (v) {
    case View::Wide: {
      // At 200 degrees, with the default sizes, the eye is near (-16.4, 13, -31.0).
      float a = angle_ * kDeg2Rad;
      want = {{orbitLength * std::sin(a), orbitHeight, orbitWidth * std::cos(a)}, {0, 2, 0}};
      break;
    }
    case View::Home: want = {home + Vector3{-1.4f, 1.25f, -5.6f}, home + Vector3{-1.4f, 1.0f, 0}}; break;
    case View::Away: want = {away + Vector3{-1.4f, 1.25f, -5.6f}, away + Vector3{-1.4f, 1.0f, 0}}; break;
  }
  Transform* t = transform();
  // The share of the remaining distance covered this frame. The exponential makes it independent
  // of frame rate: with glide 2.5, a frame of 0.1 s covers about 22 percent, and one second about
  // 92 percent however many frames it holds.
  const float k = 1 - std::exp(-glide * dt);
  Vector3 eye = t->position() + (want.eye - t->position()) * k;
  t->setPosition(eye);
  // The current facing is turned into a point 10 units ahead and moved by the same share, so the
  // aim eases along with the position instead of snapping.
  Vector3 look = eye + t->forward() * 10.0f;
  t->LookAt(look + (want.target - look) * k);
}
