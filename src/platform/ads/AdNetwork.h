#pragma once
// What the two local ad networks share: how they answer a request (chosen by
// `--ads` or a settings value, so every path of a real network can be
// driven), after how long, the house ads they serve, and the queue that
// delivers their answers on the main thread, between frames. Nothing here
// talks to the network: the inventory is what the game hands in.
#include <functional>
#include <string>
#include <vector>

namespace platform::ads {

// fill: an ad; nofill: an error saying there is no ad; fail: any other error;
// null: the request ends with neither an ad nor an error.
enum class Answer { Fill, NoFill, Fail, Null };
bool ParseAnswer(const std::string& text, Answer* out);
const char* AnswerName(Answer a);

// How one network behaves.
struct Behaviour {
  Answer answer = Answer::Fill;
  float latency = 0.25f;  // real seconds from a request to its answer
};

// The unit network (banners, full-screen ads, consent) and the placement network.
Behaviour& UnitBehaviour();
Behaviour& PlacementBehaviour();

// The error text a refused request carries.
std::string ErrorText(Answer a);

// One house ad: a picture (a texture id), a line of text and where a tap leads.
struct Creative {
  std::string texture;
  std::string headline;
  std::string link;
};
// The inventory both networks serve, in turn. Empty: ads show a plain panel.
void SetCreatives(std::vector<Creative> list);
Creative NextCreative();

// Runs `fn` on the main thread between frames, `delay` real seconds from now
// (0: at the end of this frame). Held frames deliver too.
void Post(float delay, std::function<void()> fn);
void DeliverDue();
size_t PendingCount();

// The answer `--ads` asked for, applied to both networks. A settings file
// asks `AnswerFromCommandLine` first: the command line wins.
void SetAnswerForAll(Answer a);
bool AnswerFromCommandLine();

// Back to process defaults: nothing pending, default behaviours, no creatives.
void Reset();
void AddReset(std::function<void()> fn);  // each network's own state

}  // namespace platform::ads
