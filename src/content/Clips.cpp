/*
 * Makes the keyframes of the player, keeper, celebration and crowd clips in code and turns a clip
 * into its JSON form. The local Builder gathers bone tracks, root offsets and events; helpers for
 * running, guarding, diving and striking add keys to it, and Build collects the finished clips.
 * Build then sorts the keys and fills in bones left out, so helpers need not add keys in time
 * order. AllClips runs Build once and keeps the result, which FindClip searches by name. The set
 * lists group clip names for the files, and ClipToJson adds the root's rest place to its offsets.
 */
#include "content/Clips.h"

#include <algorithm>
#include <cmath>

#include "content/ClipNames.h"
#include "content/PlayerModel.h"

namespace content {
namespace {
using namespace ClipTiming;

// Pitch (x) swings a limb forward (negative) or back (positive); roll (z)
// tips it sideways, positive toward the figure's left for the hips.
ClipKey K(float t, float x, float y = 0, float z = 0) { return {t, {x, y, z}}; }

// Collects one clip through chained calls. rot adds a new track without looking for an existing
// one, so it suits a bone that no earlier call has keyed; merge extends a track and is the one to
// use when several helpers key the same bone. A second track for one bone would escape the sorting
// and duplicate handling in Build, which work within a single track.
struct Builder {
  ClipDef c;
  Builder(const char* name, float length, bool loop, Rig rig = Rig::Player) {
    c.name = name;
    c.length = length;
    c.loop = loop;
    c.rig = rig;
  }
  Builder& rot(const char* bone, std::vector<ClipKey> keys) {
    c.rotations.push_back({bone, std::move(keys)});
    return *this;
  }
  // Replaces the root keys already there, unlike mergeRoot, so calling it after a helper that
  // merges root keys would drop that helper's movement.
  Builder& root(std::vector<ClipKey> keys) {
    c.root = std::move(keys);
    return *this;
  }
  // The time stands apart from the keys: moving a pose in the clip does not move the event that
  // marks it.
  Builder& event(const char* name, float t) {
    c.events.push_back({name, t});
    return *this;
  }
  // Appends a run cycle of `period` from t0 to t1 (one key per quarter stride).
  Builder& runLegs(float t0, float t1, float period, float swing = 35, float armSwing = 28) {
    std::vector<ClipKey> ul, ur, ll, lr, al, ar, fl, fr, root;
    // Thigh and knee pitch at the four quarters of a stride. h is two quarters away from q, which
    // puts the right side half a stride from the left: with the default swing the left thigh goes
    // -35, 0, 35, 0 while the right goes 35, 0, -35, 0. After a whole period q is 0 again, so the
    // last pose equals the first and the cycle can loop.
    const float ulQ[4] = {-swing, 0, swing, 0}, llQ[4] = {10, 25, 75, 40};
    // The small margin keeps the last key when rounding puts it just past t1. If t1 is not on a
    // quarter stride, the keys stop at the quarter before it: the goal kick runs its legs to about
    // 1.034 s, so its last stride key is at 0.99 s.
    for (int i = 0; t0 + i * period / 4 <= t1 + 1e-4f; ++i) {
      float t = t0 + i * period / 4;
      int q = i % 4, h = (i + 2) % 4;
      ul.push_back(K(t, ulQ[q]));
      ur.push_back(K(t, ulQ[h]));
      ll.push_back(K(t, llQ[q]));
      lr.push_back(K(t, llQ[h]));
      // An arm swings against the leg on its own side, scaled to its own range: a thigh at -35
      // gives -(-35) * 28 / 35 = 28. swing is a divisor here, so it must not be zero.
      al.push_back(K(t, -ulQ[q] * armSwing / swing, 0, -6));
      ar.push_back(K(t, -ulQ[h] * armSwing / swing, 0, 6));
      // A foot tips only in the quarter where its own thigh is fully back.
      fl.push_back(K(t, q == 2 ? 25.f : 0.f));
      fr.push_back(K(t, h == 2 ? 25.f : 0.f));
      // The hips are lowest when the legs are spread and highest as they pass each other, so they
      // bob twice per stride.
      root.push_back(K(t, 0, q % 2 ? 0.04f : -0.02f, 0));
    }
    merge(Bones::UpperLegL, ul), merge(Bones::UpperLegR, ur), merge(Bones::LowerLegL, ll), merge(Bones::LowerLegR, lr);
    merge(Bones::UpperArmL, al), merge(Bones::UpperArmR, ar), merge(Bones::FootL, fl), merge(Bones::FootR, fr);
    mergeRoot(root);
    return *this;
  }
  // Appends without sorting, so a track may hold keys out of order, or two at one moment, until
  // Build tidies it. Of two keys at the same time the one merged later stays, which makes the
  // order of helper calls matter.
  void merge(const char* bone, const std::vector<ClipKey>& keys) {
    for (auto& tr : c.rotations)
      if (tr.bone == bone) {
        tr.keys.insert(tr.keys.end(), keys.begin(), keys.end());
        return;
      }
    c.rotations.push_back({bone, keys});
  }
  void mergeRoot(const std::vector<ClipKey>& keys) { c.root.insert(c.root.end(), keys.begin(), keys.end()); }
  // Moves the clip out, so this is the last call on a builder and is made once.
  ClipDef done() { return std::move(c); }
};

// The keeper's ready stance, reused by the guard clips.
void Guard(Builder& b, float t0, float t1, float bounce) {
  // The spine leans 22 degrees forward and the head, which hangs below it in the bone path, tips
  // back 18, so he looks ahead with only 4 degrees left over. Pitch reads the other way round than
  // on a leg: the spine points up from its joint, so positive takes it forward.
  b.merge(Bones::Spine, {K(t0, 22), K(t1, 22)});
  b.merge(Bones::UpperArmL, {K(t0, -45, 0, -35), K(t1, -45, 0, -35)});
  b.merge(Bones::UpperArmR, {K(t0, -45, 0, 35), K(t1, -45, 0, 35)});
  b.merge(Bones::LowerArmL, {K(t0, -40), K(t1, -40)});
  b.merge(Bones::LowerArmR, {K(t0, -40), K(t1, -40)});
  b.merge(Bones::Head, {K(t0, -18), K(t1, -18)});
  // The root starts and ends 0.16 below rest and dips by bounce halfway, so the bob can loop: a
  // bounce of 0.03 gives -0.16, -0.19, -0.16. The legs are left to the caller, which has to bend
  // them to suit the lowered hips.
  float mid = (t0 + t1) / 2;
  b.mergeRoot({K(t0, 0, -0.16f, 0), K(mid, 0, -0.16f - bounce, 0), K(t1, 0, -0.16f, 0)});
}

// A sideways shuffle in the guard stance; side -1 to the keeper's left (-x).
ClipDef Shuffle(const char* name, float side) {
  Builder b(name, 0.5f, true);
  Guard(b, 0, 0.5f, 0.03f);
  float lead = side < 0 ? 1.f : -1.f;  // roll that opens the leading leg
  const char* leadLeg = side < 0 ? Bones::UpperLegL : Bones::UpperLegR;
  const char* trailLeg = side < 0 ? Bones::UpperLegR : Bones::UpperLegL;
  // lead * -1 equals side, so both legs roll toward the direction of travel. Going left, the
  // leading left leg reaches -18 and the trailing right leg -6, then both return to 0; the
  // difference between the two angles is what makes the feet part and close.
  b.rot(leadLeg, {K(0, -30, 0, 0), K(0.25f, -30, 0, 18 * lead * -1), K(0.5f, -30, 0, 0)});
  b.rot(trailLeg, {K(0, -30, 0, 0), K(0.25f, -30, 0, 6 * lead * -1), K(0.5f, -30, 0, 0)});
  // Thigh -30, knee 50 and foot -20 add up to zero, which keeps the soles level at the start and
  // end of the step. Changing one means adjusting the others; the standing guard uses the same
  // three angles.
  b.rot(Bones::LowerLegL, {K(0, 50), K(0.5f, 50)});
  b.rot(Bones::LowerLegR, {K(0, 50), K(0.5f, 50)});
  b.rot(Bones::FootL, {K(0, -20), K(0.5f, -20)});
  b.rot(Bones::FootR, {K(0, -20), K(0.5f, -20)});
  return b.done();
}

// A dive to the keeper's left (side -1) or right (+1), low along the ground or high.
ClipDef Dive(const char* name, float side, bool high) {
  // Stretched out within a quarter second: a shot from five units away is
  // there by then, and the body's colliders must be across the goal.
  // The keeper's own move carries him toward the ball; the clip throws the
  // hips only half a unit further, so his boots still cover the spot he
  // left. A high dive stays in the air until the shot has come.
  Builder b(name, 1.1f, false);
  // A dive to the left has side -1 and so a positive roll, +85 low or +70 high; to the right the
  // signs flip. The sideways root offsets use side itself, as -x is his left.
  float roll = -side * (high ? 70.f : 85.f);  // hips roll: positive tips the body to its left
  const float reach = 0.45f;
  if (high) {
    // The high dive tips over in stages, 0.3, 0.6 and all of the roll: 21, 42 and 70 degrees to
    // the left, complete at 0.6 s. The low dive below has its full roll by 0.25 s.
    b.rot(Bones::Hips, {K(0, 0), K(0.08f, 5, 0, roll * 0.3f), K(0.3f, 0, 0, roll * 0.6f), K(0.6f, 0, 0, roll), K(1.1f, 0, 0, roll)});
    // The hips rise to 0.2 above rest, are still at 0.1 when fully stretched at 0.6 s, and then
    // fall to -0.72, the depth a low dive reaches at 0.35 s. The last two keys are equal, so he
    // stays down: nothing in the clip brings him back to his feet.
    b.root({K(0, 0, 0, 0), K(0.08f, side * 0.1f, -0.1f, 0), K(0.3f, side * 0.3f, 0.2f, 0), K(0.6f, side * reach, 0.1f, 0),
            K(0.85f, side * reach, -0.72f, 0), K(1.1f, side * reach, -0.72f, 0)});
  } else {
    b.rot(Bones::Hips, {K(0, 0), K(0.08f, 5, 0, roll * 0.3f), K(0.25f, 0, 0, roll), K(1.1f, 0, 0, roll)});
    b.root({K(0, 0, 0, 0), K(0.08f, side * 0.1f, -0.15f, 0), K(0.2f, side * 0.3f, -0.45f, 0),
            K(0.35f, side * reach, -0.72f, 0), K(1.1f, side * reach, -0.72f, 0)});
  }
  // Both arms reach beyond the head toward the ball.
  b.rot(Bones::UpperArmL, {K(0, 0), K(0.18f, -165, 0, -10), K(1.1f, -170, 0, -5)});
  b.rot(Bones::UpperArmR, {K(0, 0), K(0.18f, -165, 0, 10), K(1.1f, -170, 0, 5)});
  b.rot(Bones::LowerArmL, {K(0, 0), K(0.18f, -10), K(1.1f, -5)});
  b.rot(Bones::LowerArmR, {K(0, 0), K(0.18f, -10), K(1.1f, -5)});
  // Only the leg on top bends, the right one in a dive to the left. The other has no track here
  // and gets rest-pose keys from Build.
  b.rot(side < 0 ? Bones::UpperLegR : Bones::UpperLegL, {K(0, 0), K(0.2f, -20, 0, side * 25), K(1.1f, -10, 0, side * 15)});
  b.rot(side < 0 ? Bones::LowerLegR : Bones::LowerLegL, {K(0, 0), K(0.2f, 50), K(1.1f, 20)});
  b.rot(Bones::Spine, {K(0, 0), K(0.25f, -10, 0, roll * 0.15f), K(1.1f, -10, 0, roll * 0.15f)});
  return b.done();
}

// The wind-up and strike of the right foot; contact at `strike`.
void StrikeKeys(Builder& b, float start, float strike, float end, float power, bool sideFoot) {
  // power scales the swing: at 1 the thigh goes back 65 and through to -70, at 0.45 back 45.75 and
  // through to -48. The through angle comes 0.12 s after contact. At contact the thigh is at 0.6
  // of it, -42 for full power, so the leg is still moving forward when it meets the ball.
  float back = 30 + 35 * power, through = -(30 + 40 * power);
  float yaw = sideFoot ? 35.f : 0.f;
  // The keys 0.12 s either side of strike need room: start must lie before the first and end after
  // the second, or Build's sort would put the phases of the kick in the wrong order. The shot has
  // them at 0, 0.18, 0.3, 0.42 and 0.75.
  b.merge(Bones::UpperLegR, {K(start, 0), K(strike - 0.12f, back, yaw * 0.5f, 0), K(strike, through * 0.6f, yaw, 0),
                              K(strike + 0.12f, through, yaw * 0.5f, 0), K(end, 0)});
  b.merge(Bones::LowerLegR, {K(start, 0), K(strike - 0.12f, 60 + 30 * power), K(strike, 15), K(strike + 0.12f, 5), K(end, 0)});
  b.merge(Bones::UpperLegL, {K(start, 0), K(strike, -10), K(end, 0)});
  b.merge(Bones::LowerLegL, {K(start, 0), K(strike, 15), K(end, 0)});
  b.merge(Bones::UpperArmL, {K(start, 0), K(strike, -30, 0, -55 * power - 15), K(end, 0)});
  b.merge(Bones::UpperArmR, {K(start, 0), K(strike, 25, 0, 30), K(end, 0)});
  b.merge(Bones::Spine, {K(start, 0), K(strike - 0.12f, 5, -12, 0), K(strike, -10 * power, 10, 0), K(end, 0)});
  b.mergeRoot({K(start, 0, 0, 0), K(strike, 0, -0.05f, 0), K(end, 0, 0, 0)});
}

// Makes the whole list, then passes over it twice: first to order the keys, then to pose the bones
// a clip left out. Names must be unique in the list, since FindClip returns the first match.
std::vector<ClipDef> Build() {
  std::vector<ClipDef> out;
  // --- field players (and keepers) ---
  out.push_back(Builder(clip_names::kRun, 0.66f, true).runLegs(0, 0.66f, 0.66f)
                    .rot(Bones::Spine, {K(0, 10), K(0.66f, 10)})
                    .rot(Bones::LowerArmL, {K(0, -75), K(0.66f, -75)})
                    .rot(Bones::LowerArmR, {K(0, -75), K(0.66f, -75)})
                    .done());
  // First and last keys are equal in each track, as in the other looping clips; a difference would
  // show as a jump at every repeat.
  out.push_back(Builder(clip_names::kIdle, 2.0f, true)
                    .rot(Bones::Spine, {K(0, 0), K(1.0f, 2.5f), K(2.0f, 0)})
                    .rot(Bones::Head, {K(0, 0), K(1.0f, -2, 4, 0), K(2.0f, 0)})
                    .rot(Bones::UpperArmL, {K(0, 0, 0, -7), K(1.0f, -3, 0, -9), K(2.0f, 0, 0, -7)})
                    .rot(Bones::UpperArmR, {K(0, 0, 0, 7), K(1.0f, -3, 0, 9), K(2.0f, 0, 0, 7)})
                    .rot(Bones::LowerArmL, {K(0, -10), K(2.0f, -10)})
                    .rot(Bones::LowerArmR, {K(0, -10), K(2.0f, -10)})
                    .rot(Bones::UpperLegL, {K(0, 0, 0, -4), K(2.0f, 0, 0, -4)})
                    .rot(Bones::UpperLegR, {K(0, 0, 0, 4), K(2.0f, 0, 0, 4)})
                    .root({K(0, 0, 0, 0), K(1.0f, 0, -0.01f, 0), K(2.0f, 0, 0, 0)})
                    .done());
  {
    Builder b(clip_names::kShot, 0.75f, false);
    // Contact and event both sit at the shared Strike time, so shot and pass meet the ball 0.3 s
    // in although their lengths differ.
    StrikeKeys(b, 0, Strike, 0.75f, 1.0f, false);
    out.push_back(b.event("strike", Strike).done());
  }
  {
    Builder b(clip_names::kPass, 0.6f, false);
    // Less than half the shot's power, with the thigh turned 35 degrees at contact to meet the
    // ball with the side of the foot.
    StrikeKeys(b, 0, Strike, 0.6f, 0.45f, true);
    out.push_back(b.event("strike", Strike).done());
  }
  // Lowest at 0.5 s, with the hips 0.45 down and both knees bent most. Every track keyed here is
  // back at zero by 1.0 s, so he ends in the rest pose.
  out.push_back(Builder(clip_names::kTackled, 1.0f, false)  // knocked off the ball: stumble and recover
                    .rot(Bones::Hips, {K(0, 0), K(0.2f, 20, 0, 10), K(0.5f, 35, 0, -5), K(0.8f, 10), K(1.0f, 0)})
                    .rot(Bones::Spine, {K(0, 0), K(0.3f, 15), K(0.8f, 5), K(1.0f, 0)})
                    .rot(Bones::UpperArmL, {K(0, 0), K(0.25f, -120, 0, -40), K(0.7f, -60, 0, -30), K(1.0f, 0)})
                    .rot(Bones::UpperArmR, {K(0, 0), K(0.25f, -100, 0, 50), K(0.7f, -50, 0, 30), K(1.0f, 0)})
                    .rot(Bones::UpperLegL, {K(0, 0), K(0.25f, -50), K(0.5f, -70), K(0.8f, -20), K(1.0f, 0)})
                    .rot(Bones::LowerLegL, {K(0, 0), K(0.25f, 40), K(0.5f, 90), K(0.8f, 30), K(1.0f, 0)})
                    .rot(Bones::UpperLegR, {K(0, 0), K(0.25f, 20), K(0.5f, -40), K(0.8f, -10), K(1.0f, 0)})
                    .rot(Bones::LowerLegR, {K(0, 0), K(0.25f, 60), K(0.5f, 100), K(0.8f, 20), K(1.0f, 0)})
                    .root({K(0, 0, 0, 0), K(0.25f, 0, -0.1f, 0.1f), K(0.5f, 0, -0.45f, 0.2f), K(0.8f, 0, -0.1f, 0.1f), K(1.0f, 0, 0, 0)})
                    .done());
  // The arms whip forward and the elbows open from -95 to -15 between 0.45 s and the release.
  // ThrowRelease has to stay between 0.45 and 0.8, or the sort would place the release pose
  // outside the throw.
  out.push_back(Builder(clip_names::kThrowIn, 1.0f, false)  // held at t = 0 while aiming: ball behind the head
                    .rot(Bones::Spine, {K(0, -12), K(0.45f, -22), K(ThrowRelease, 12), K(0.8f, 15), K(1.0f, 0)})
                    .rot(Bones::UpperArmL, {K(0, -165, 0, 8), K(0.45f, -175, 0, 8), K(ThrowRelease, -130, 0, 5), K(0.8f, -70), K(1.0f, 0)})
                    .rot(Bones::UpperArmR, {K(0, -165, 0, -8), K(0.45f, -175, 0, -8), K(ThrowRelease, -130, 0, -5), K(0.8f, -70), K(1.0f, 0)})
                    .rot(Bones::LowerArmL, {K(0, -70), K(0.45f, -95), K(ThrowRelease, -15), K(0.8f, -5), K(1.0f, 0)})
                    .rot(Bones::LowerArmR, {K(0, -70), K(0.45f, -95), K(ThrowRelease, -15), K(0.8f, -5), K(1.0f, 0)})
                    .rot(Bones::UpperLegL, {K(0, -15), K(ThrowRelease, -20), K(1.0f, 0)})
                    .rot(Bones::UpperLegR, {K(0, 15), K(ThrowRelease, 10), K(1.0f, 0)})
                    .event("release", ThrowRelease)
                    .done());
  {
    Builder b(clip_names::kBackStep, 0.8f, true);  // backpedalling: the run cycle reversed, short steps
    // The right leg plays the left leg's keys 0.4 s later, half the cycle: the left thigh is at
    // -20 at 0.4 s, the right one at 0 s. The knees and arms are paired the same way, so an edit
    // on one side needs its twin on the other.
    b.rot(Bones::UpperLegL, {K(0, 15), K(0.2f, 0), K(0.4f, -20), K(0.6f, 0), K(0.8f, 15)});
    b.rot(Bones::UpperLegR, {K(0, -20), K(0.2f, 0), K(0.4f, 15), K(0.6f, 0), K(0.8f, -20)});
    b.rot(Bones::LowerLegL, {K(0, 40), K(0.2f, 15), K(0.4f, 10), K(0.6f, 30), K(0.8f, 40)});
    b.rot(Bones::LowerLegR, {K(0, 10), K(0.2f, 30), K(0.4f, 40), K(0.6f, 15), K(0.8f, 10)});
    b.rot(Bones::Spine, {K(0, -5), K(0.8f, -5)});
    b.rot(Bones::UpperArmL, {K(0, -20, 0, -20), K(0.4f, 10, 0, -20), K(0.8f, -20, 0, -20)});
    b.rot(Bones::UpperArmR, {K(0, 10, 0, 20), K(0.4f, -20, 0, 20), K(0.8f, 10, 0, 20)});
    out.push_back(b.done());
  }
  // --- goalkeepers ---
  out.push_back(Dive(clip_names::kLeftLow, -1, false));
  out.push_back(Dive(clip_names::kLeftHigh, -1, true));
  out.push_back(Dive(clip_names::kRightLow, 1, false));
  out.push_back(Dive(clip_names::kRightHigh, 1, true));
  // A ball at head height close to him: he springs straight up with both
  // hands over his head, in the air from a fifth of a second to two thirds.
  out.push_back(Builder(clip_names::kJump, 1.0f, false)
                    .root({K(0, 0, 0, 0), K(0.1f, 0, -0.12f, 0), K(0.25f, 0, 0.3f, 0), K(0.55f, 0, 0.35f, 0),
                           K(0.8f, 0, 0.05f, 0), K(1.0f, 0, 0, 0)})
                    .rot(Bones::Spine, {K(0, 0), K(0.25f, -5), K(1.0f, 0)})
                    .rot(Bones::Head, {K(0, 0), K(0.25f, -15), K(1.0f, 0)})
                    .rot(Bones::UpperArmL, {K(0, 0), K(0.15f, -165, 0, -15), K(0.7f, -170, 0, -12), K(1.0f, -20)})
                    .rot(Bones::UpperArmR, {K(0, 0), K(0.15f, -165, 0, 15), K(0.7f, -170, 0, 12), K(1.0f, -20)})
                    .rot(Bones::LowerArmL, {K(0, 0), K(0.15f, -10), K(1.0f, -10)})
                    .rot(Bones::LowerArmR, {K(0, 0), K(0.15f, -10), K(1.0f, -10)})
                    .rot(Bones::UpperLegL, {K(0, 0), K(0.1f, -30), K(0.3f, -15), K(0.8f, -10), K(1.0f, 0)})
                    .rot(Bones::UpperLegR, {K(0, 0), K(0.1f, -30), K(0.3f, -15), K(0.8f, -10), K(1.0f, 0)})
                    .rot(Bones::LowerLegL, {K(0, 0), K(0.1f, 50), K(0.3f, 35), K(0.8f, 25), K(1.0f, 0)})
                    .rot(Bones::LowerLegR, {K(0, 0), K(0.1f, 50), K(0.3f, 35), K(0.8f, 25), K(1.0f, 0)})
                    .done());
  // The pose reached at 0.25 s is held to the end with only the arms and spine still moving, so he
  // is left kneeling until another clip plays.
  out.push_back(Builder(clip_names::kFrontal, 0.8f, false)  // drop to one knee behind the ball
                    .rot(Bones::UpperLegL, {K(0, 0), K(0.25f, -85), K(0.8f, -85)})
                    .rot(Bones::LowerLegL, {K(0, 0), K(0.25f, 90), K(0.8f, 90)})
                    .rot(Bones::UpperLegR, {K(0, 0), K(0.25f, 5), K(0.8f, 5)})
                    .rot(Bones::LowerLegR, {K(0, 0), K(0.25f, 95), K(0.8f, 95)})
                    .rot(Bones::Spine, {K(0, 0), K(0.25f, 35), K(0.8f, 30)})
                    .rot(Bones::UpperArmL, {K(0, 0), K(0.25f, -50, 0, 10), K(0.8f, -40, 0, 10)})
                    .rot(Bones::UpperArmR, {K(0, 0), K(0.25f, -50, 0, -10), K(0.8f, -40, 0, -10)})
                    .rot(Bones::LowerArmL, {K(0, 0), K(0.25f, -20), K(0.8f, -60)})
                    .rot(Bones::LowerArmR, {K(0, 0), K(0.25f, -20), K(0.8f, -60)})
                    .root({K(0, 0, 0, 0), K(0.25f, 0, -0.45f, 0), K(0.8f, 0, -0.45f, 0)})
                    .done());
  out.push_back(Shuffle(clip_names::kGuardLeft, -1));
  out.push_back(Shuffle(clip_names::kGuardRight, 1));
  {
    Builder b(clip_names::kGuardStand, 1.2f, true);
    // Guard keys the upper body and root only; the leg and foot tracks added below complete the
    // stance. They touch no bone Guard has keyed, which is why rot is enough.
    Guard(b, 0, 1.2f, 0.025f);
    b.rot(Bones::UpperLegL, {K(0, -30, 0, -8), K(1.2f, -30, 0, -8)});
    b.rot(Bones::UpperLegR, {K(0, -30, 0, 8), K(1.2f, -30, 0, 8)});
    b.rot(Bones::LowerLegL, {K(0, 50), K(1.2f, 50)});
    b.rot(Bones::LowerLegR, {K(0, 50), K(1.2f, 50)});
    b.rot(Bones::FootL, {K(0, -20), K(1.2f, -20)});
    b.rot(Bones::FootR, {K(0, -20), K(1.2f, -20)});
    out.push_back(b.done());
  }
  // Legs and hips are straight again at the end, but the arms stay bent around the ball, so the
  // last pose is a hold and not the rest pose.
  out.push_back(Builder(clip_names::kPickUp, 1.0f, false)  // scoop the ball up and hug it
                    .rot(Bones::Spine, {K(0, 0), K(0.35f, 65), K(0.6f, 50), K(1.0f, 5)})
                    .rot(Bones::UpperLegL, {K(0, 0), K(0.35f, -40), K(1.0f, 0)})
                    .rot(Bones::UpperLegR, {K(0, 0), K(0.35f, -40), K(1.0f, 0)})
                    .rot(Bones::LowerLegL, {K(0, 0), K(0.35f, 60), K(1.0f, 0)})
                    .rot(Bones::LowerLegR, {K(0, 0), K(0.35f, 60), K(1.0f, 0)})
                    .rot(Bones::UpperArmL, {K(0, 0), K(0.35f, -70, 0, 10), K(1.0f, -55, 0, 20)})
                    .rot(Bones::UpperArmR, {K(0, 0), K(0.35f, -70, 0, -10), K(1.0f, -55, 0, -20)})
                    .rot(Bones::LowerArmL, {K(0, 0), K(0.35f, -10), K(1.0f, -80, 30, 0)})
                    .rot(Bones::LowerArmR, {K(0, 0), K(0.35f, -10), K(1.0f, -80, -30, 0)})
                    .root({K(0, 0, 0, 0), K(0.35f, 0, -0.25f, 0), K(1.0f, 0, 0, 0)})
                    .done());
  {
    // Run-up over the first half (the goal kick moves the keeper), strike at its end.
    const float L = GoalKickLength, half = L / 2;
    Builder b(clip_names::kGoalKick, L, false);
    // The clip is 2 * 3 / 2.2, about 2.73 s long, so half is about 1.36 s, the time 2.2 units per
    // second need for a run-up of 3. The legs stop 0.33 s before that to leave room for the
    // wind-up.
    b.runLegs(0, half - 0.33f, 0.66f);
    // The strike's first spine key falls on the same moment as the second key here and is added
    // later, so it replaces it: the forward lean eases from 10 to 0 over the run-up.
    b.merge(Bones::Spine, {K(0, 10), K(half - 0.33f, 10)});
    StrikeKeys(b, half - 0.33f, half + 0.04f, L, 1.0f, false);
    b.event("strike", half);
    out.push_back(b.done());
  }
  // --- celebration ---
  {
    Builder b("Soccer_happy_run_and_hand_move", 1.4f, false);
    b.runLegs(0, 1.32f, 0.66f, 30, 0);
    b.merge(Bones::UpperArmL, {K(0, -150, 0, -20), K(0.35f, -170, 0, -40), K(0.7f, -150, 0, -20), K(1.05f, -170, 0, -40), K(1.4f, -150, 0, -20)});
    b.merge(Bones::UpperArmR, {K(0, -150, 0, 20), K(0.35f, -170, 0, 40), K(0.7f, -150, 0, 20), K(1.05f, -170, 0, 40), K(1.4f, -150, 0, 20)});
    b.rot(Bones::Head, {K(0, -10), K(1.4f, -10)});
    out.push_back(b.done());
  }
  // Arms and head start where the running celebration ends, at -150 with 20 degrees of roll and
  // -10, and finish where the jumping one begins, at -20 with 85 and -20. Keep these poses equal
  // if the three are to follow on without a jerk.
  out.push_back(Builder("Soccer_happy_after_running", 0.6f, false)  // slow down, arms spread wide
                    .rot(Bones::UpperArmL, {K(0, -150, 0, -20), K(0.6f, -20, 0, -85)})
                    .rot(Bones::UpperArmR, {K(0, -150, 0, 20), K(0.6f, -20, 0, 85)})
                    .rot(Bones::Spine, {K(0, 10), K(0.6f, -12)})
                    .rot(Bones::Head, {K(0, -10), K(0.6f, -20)})
                    .rot(Bones::UpperLegL, {K(0, -25), K(0.3f, 10), K(0.6f, 0)})
                    .rot(Bones::UpperLegR, {K(0, 20), K(0.3f, -15), K(0.6f, 0)})
                    .root({K(0, 0, 0, 0), K(0.3f, 0, -0.06f, 0), K(0.6f, 0, 0, 0)})
                    .done());
  // Each jump is a crouch, with the knees at 60 and the hips 0.12 down at 0.15 s and 0.6 s,
  // followed by a rise to 0.35 about 0.2 s later. Leg and root keys have to move together, or he
  // would bend his knees in the air.
  out.push_back(Builder("Soccer_happy_after_goal", 1.4f, false)  // two jumps with a fist pump
                    .rot(Bones::UpperArmR, {K(0, -20, 0, 85), K(0.2f, -175, 0, 10), K(0.55f, -120, 0, 20), K(0.9f, -178, 0, 10), K(1.4f, -150, 0, 15)})
                    .rot(Bones::LowerArmR, {K(0, 0), K(0.2f, -40), K(0.55f, -100), K(0.9f, -30), K(1.4f, -60)})
                    .rot(Bones::UpperArmL, {K(0, -20, 0, -85), K(0.3f, -30, 0, -60), K(1.4f, -30, 0, -50)})
                    .rot(Bones::UpperLegL, {K(0, 0), K(0.15f, -30), K(0.3f, 0), K(0.6f, -30), K(0.75f, 0), K(1.4f, 0)})
                    .rot(Bones::UpperLegR, {K(0, 0), K(0.15f, -30), K(0.3f, 0), K(0.6f, -30), K(0.75f, 0), K(1.4f, 0)})
                    .rot(Bones::LowerLegL, {K(0, 0), K(0.15f, 60), K(0.3f, 0), K(0.6f, 60), K(0.75f, 0), K(1.4f, 0)})
                    .rot(Bones::LowerLegR, {K(0, 0), K(0.15f, 60), K(0.3f, 0), K(0.6f, 60), K(0.75f, 0), K(1.4f, 0)})
                    .rot(Bones::Head, {K(0, -20), K(1.4f, -15)})
                    .root({K(0, 0, 0, 0), K(0.15f, 0, -0.12f, 0), K(0.35f, 0, 0.35f, 0), K(0.55f, 0, 0, 0), K(0.6f, 0, -0.12f, 0),
                           K(0.8f, 0, 0.35f, 0), K(1.0f, 0, 0, 0), K(1.4f, 0, 0, 0)})
                    .done());
  // --- crowd: the section's figures share a clip, each at its own phase ---
  auto crowd = [&](const char* name, float length, float lift, int beats, float armUp, float armBeat) {
    Builder b(name, length, false, Rig::Crowd);
    std::vector<ClipKey> root, al, ar;
    // Even steps are the down beat and odd ones the up beat. applause has 6 beats in 2 s: 13 keys
    // a sixth of a second apart, with the arms at -60 on even steps and -75 on odd ones. The last
    // step is always even, so the clip ends in the pose it began with. beats must be at least 1,
    // as it divides the length.
    for (int i = 0; i <= beats * 2; ++i) {
      float t = length * i / (beats * 2);
      bool upBeat = i % 2 == 1;
      root.push_back(K(t, 0, upBeat ? lift : 0.f, 0));
      al.push_back(K(t, armUp + (upBeat ? armBeat : 0.f), 0, upBeat ? -15.f : 0.f));
      ar.push_back(K(t, armUp + (upBeat ? armBeat : 0.f), 0, upBeat ? 15.f : 0.f));
    }
    b.root(root).rot("ArmL", al).rot("ArmR", ar);
    // Clips that lift the figure by more than 0.1, the celebrations, tip the body 8 degrees back
    // at the middle; the calmer ones tip it 3 degrees forward.
    b.rot("Body", {K(0, 0), K(length / 2, lift > 0.1f ? -8.f : 3.f), K(length, 0)});
    out.push_back(b.done());
  };
  crowd("idle", 3.0f, 0.01f, 1, 0, -3);
  crowd("applause", 2.0f, 0.02f, 6, -60, -15);
  crowd("applause2", 2.4f, 0.03f, 8, -80, -20);
  crowd("celebration", 2.0f, 0.25f, 3, -170, 10);
  crowd("celebration2", 1.6f, 0.15f, 4, -120, -50);
  crowd("celebration3", 3.0f, 0.3f, 3, -160, -20);
  // Keys in time order, whatever order the helpers added them in.
  for (ClipDef& c : out) {
    auto byTime = [](const ClipKey& a, const ClipKey& b) { return a.t < b.t; };
    // Two keys at one moment: the one added last wins.
    auto tidy = [&](std::vector<ClipKey>& ks) {
      // The sort has to be stable: it keeps keys of equal time in the order they were added, so
      // overwriting the last kept key below leaves the newest. For times that differ by less than
      // 0.0001 s, the later time stays.
      std::stable_sort(ks.begin(), ks.end(), byTime);
      std::vector<ClipKey> kept;
      for (const ClipKey& k : ks) {
        if (!kept.empty() && std::fabs(kept.back().t - k.t) < 1e-4f) kept.back() = k;
        else kept.push_back(k);
      }
      ks = std::move(kept);
    };
    for (auto& tr : c.rotations) tidy(tr.keys);
    tidy(c.root);
  }
  // Every figure clip poses every bone: a bone a clip left out would keep
  // whatever the clip before it did (a keeper would stay rolled on his side
  // after his first dive, whatever he played next).
  for (ClipDef& c : out) {
    // Crowd figures have other bones, and their clips key all the parts they move themselves.
    if (c.rig != Rig::Player) continue;
    for (const BoneDef& bone : PlayerSkeleton()) {
      const bool keyed = std::any_of(c.rotations.begin(), c.rotations.end(),
                                     [&](const BoneTrack& tr) { return tr.bone == bone.name; });
      // Two zero keys hold the rest pose over the whole clip. They are added in time order, so
      // running after the tidying pass does no harm.
      if (!keyed) c.rotations.push_back({bone.name, {K(0, 0), K(c.length, 0)}});
    }
    if (c.root.empty()) c.root = {K(0, 0, 0, 0), K(c.length, 0, 0, 0)};
  }
  return out;
}
}  // namespace

// Built on the first call and never changed afterwards, so references and the pointers FindClip
// hands out stay valid while the program runs normally.
const std::vector<ClipDef>& AllClips() {
  static const std::vector<ClipDef> clips = Build();
  return clips;
}

// Compares names exactly, case included, and returns null when there is no such clip.
const ClipDef* FindClip(const std::string& name) {
  for (const ClipDef& c : AllClips())
    if (c.name == name) return &c;
  return nullptr;
}

// The names in these lists must exist in AllClips, because the file writer looks each one up and
// uses the result without a null check.
const std::vector<std::string>& FieldPlayerClips() {
  static const std::vector<std::string> v = {clip_names::kRun,     clip_names::kIdle,    clip_names::kShot,
                                             clip_names::kPass,    clip_names::kTackled, clip_names::kThrowIn,
                                             clip_names::kBackStep};
  return v;
}
// Run and idle are shared with the field players, so the same clip is written into more than one
// set's file.
const std::vector<std::string>& KeeperClips() {
  static const std::vector<std::string> v = {clip_names::kLeftLow,
                                             clip_names::kLeftHigh,
                                             clip_names::kRightLow,
                                             clip_names::kRightHigh,
                                             clip_names::kFrontal,
                                             clip_names::kGuardLeft,
                                             clip_names::kGuardRight,
                                             clip_names::kGuardStand,
                                             clip_names::kPickUp,
                                             clip_names::kJump,
                                             clip_names::kRun,
                                             clip_names::kIdle,
                                             clip_names::kGoalKick};
  return v;
}
const std::vector<std::string>& CelebrationClips() {
  static const std::vector<std::string> v = {"Soccer_happy_run_and_hand_move", "Soccer_happy_after_running",
                                             "Soccer_happy_after_goal", clip_names::kIdle};
  return v;
}
const std::vector<std::string>& CrowdClips() {
  static const std::vector<std::string> v = {"idle", "applause", "applause2", "celebration", "celebration2", "celebration3"};
  return v;
}

// Holds copies of the lists, made on the first call. The map iterates by key, so the sets come out
// as celebration, crowd, keeper, player whatever order they are listed in.
const std::map<std::string, std::vector<std::string>>& ClipSetNames() {
  static const std::map<std::string, std::vector<std::string>> sets = {
      {"player", FieldPlayerClips()},
      {"keeper", KeeperClips()},
      {"celebration", CelebrationClips()},
      {"crowd", CrowdClips()},
  };
  return sets;
}

// A crowd figure is two levels deep: Body is the root and the rest hangs directly below it, so
// "ArmL" becomes "Body/ArmL".
std::string RigPath(Rig rig, const std::string& bone) {
  if (rig == Rig::Player) return BonePath(bone);
  return bone == "Body" ? "Body" : "Body/" + bone;
}

nlohmann::ordered_json ClipToJson(const ClipDef& clip) {
  using json = nlohmann::ordered_json;
  // Rounding in double lets a float such as 0.3f come out as 0.3 and not as a long tail of digits,
  // which keeps the files readable.
  auto round3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
  // One row per key: time, x, y, z. base is added before rounding; rotations pass zero, while root
  // offsets pass the rest place and so become local positions.
  auto keys = [&](const std::vector<ClipKey>& ks, Vector3 base) {
    json a = json::array();
    for (const ClipKey& k : ks)
      a.push_back({round3(k.t), round3(base.x + k.v.x), round3(base.y + k.v.y), round3(base.z + k.v.z)});
    return a;
  };
  json j;
  j["name"] = clip.name;
  j["length"] = round3(clip.length);
  j["wrap"] = clip.loop ? "loop" : "once";
  json tracks = json::array();
  // The root bone moves from its rest place; the file holds its local position.
  const std::string rootBone = clip.rig == Rig::Player ? Bones::Hips : "Body";
  // Takes the first skeleton entry as the hips, so that bone has to stay first. Crowd bodies rest
  // at zero, and their offsets are written as they are.
  const Vector3 rest = clip.rig == Rig::Player ? PlayerSkeleton()[0].offset : Vector3(0);
  bool rootDone = false;
  for (const BoneTrack& tr : clip.rotations) {
    json t = {{"bone", RigPath(clip.rig, tr.bone)}, {"rotation", keys(tr.keys, Vector3(0))}};
    // Rotation and position of the root bone share one track. If the root bone has no rotation
    // track, the line after the loop writes its position as a track of its own, so the movement is
    // not lost.
    if (tr.bone == rootBone && !clip.root.empty()) {
      t["position"] = keys(clip.root, rest);
      rootDone = true;
    }
    tracks.push_back(t);
  }
  if (!rootDone && !clip.root.empty()) tracks.push_back({{"bone", RigPath(clip.rig, rootBone)}, {"position", keys(clip.root, rest)}});
  j["tracks"] = tracks;
  return j;
}

std::string ClipFileName(const std::string& set) { return set + ".json"; }

}  // namespace content
