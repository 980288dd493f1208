#pragma once
// What a person playing the match sees, gathered once a frame for the bot:
// the ball, where the players stand, the state of play the HUD shows, and
// the buttons and words on the screen. The bot reads nothing else.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace autoplay {

struct SeenButton {
  // The picture an immediate-mode button shows ("ui/kickoff", its pressed
  // face read as the same), or a canvas button's label ("2ND HALF").
  // A view of the record or text it was read from: good for the frame it was seen in.
  std::string_view name;
  platform::Vector2 centre{0};  // touch pixels, origin bottom left
};

struct MatchView {
  bool ballSeen = false;  // without a ball there is nothing to play
  platform::Vector3 ball{0}, ballVelocity{0};
  bool ballCarried = false;
  std::string carrierTag;  // the carrier's side: "Player" (ours), "Hand" (a throw-in), else theirs
  bool firstHalf = true;
  bool playing = false;       // play is running, not stopped for a restart
  bool humanThrowIn = false;  // our throw-in waits for a tap
  bool controlling = false;   // a player of ours is highlighted
  platform::Vector3 me{0};
  std::vector<platform::Vector3> opponents;
  // Looked for only while ours carries the ball (carrierTag "Player"): the
  // only time the bot picks a pass or aims a shot.
  std::vector<platform::Vector3> teammates;
  bool keeperSeen = false;
  platform::Vector3 keeper{0};  // the computer's keeper
  std::vector<SeenButton> buttons;  // immediate-mode first, then the canvas's topmost first
  // The immediate-mode pictures looked at: only those whose name's length has
  // its bit here (LengthBit); all by default. A caller that asks for a few
  // names sets theirs, and button() answers for those names as with all kept.
  uint64_t buttonLengths = ~uint64_t{0};
  static constexpr uint64_t LengthBit(size_t n) { return n < 63 ? uint64_t{1} << n : uint64_t{1} << 63; }

  const SeenButton* button(std::string_view name) const;
  bool shows(std::string_view word) const;
  // Texts shown on the canvases (panel titles), as the buttons' names. Read
  // on the first ask after Look: the bot asks only when a panel's button is up.
  const std::vector<std::string_view>& words() const;

 private:
  friend void Look(MatchView& v);
  mutable std::vector<std::string_view> words_;
  mutable bool wordsRead_ = false;
};

// Fills `v` afresh, reusing its lists (the bot's every frame).
void Look(MatchView& v);
MatchView Look();

}  // namespace autoplay
