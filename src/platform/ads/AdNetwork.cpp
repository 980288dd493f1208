/*
 * Holds the settings both ad networks read and the queue that carries their answers. Post stamps
 * each callback with a due time on the real clock, and DeliverDue runs the ones whose time has
 * come. All of this sits in one State in the engine context, so Reset can replace it whole.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/EngineContext.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"

namespace platform::ads {
namespace {
struct Pending {
  double due;
  // Rises with each Post, so callbacks due at the same moment run in the order they were posted.
  long order;
  std::function<void()> fn;
};
struct State {
  std::vector<Pending> pending;
  long posted = 0;
  Behaviour unit, placement;
  std::vector<Creative> creatives;
  size_t nextCreative = 0;
  bool answerFromCommandLine = false;
  std::string mode = "fill";
};
State& S() { return EngineContext::Get().state<State>(); }
// Kept outside State so that Reset does not lose the list. A local static, because AddReset is
// called while other globals are still being set up.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}

const struct {
  Answer a;
  const char* name;
} kAnswers[] = {{Answer::Fill, "fill"}, {Answer::NoFill, "nofill"}, {Answer::Fail, "fail"}, {Answer::Null, "null"}};

const bool kRegistered = [] {
  // `--ads` reaches the networks through this settable, before the first scene.
  Statics::Add({"Ads.mode", [] { return nlohmann::json(S().mode); },
                [](const std::string& text) {
                  Answer a;
                  // An unknown word changes nothing and reports false.
                  if (!ParseAnswer(text, &a)) return false;
                  SetAnswerForAll(a);
                  S().answerFromCommandLine = true;
                  return true;
                },
                false});
  Statics::AddReset(Reset);
  return true;
}();
}  // namespace

bool ParseAnswer(const std::string& text, Answer* out) {
  for (auto& e : kAnswers)
    if (text == e.name) {
      *out = e.a;
      return true;
    }
  return false;
}

const char* AnswerName(Answer a) {
  for (auto& e : kAnswers)
    if (e.a == a) return e.name;
  return "fill";
}

Behaviour& UnitBehaviour() { return S().unit; }
Behaviour& PlacementBehaviour() { return S().placement; }

std::string ErrorText(Answer a) {
  if (a == Answer::NoFill) return "Code: 3, Message: No fill. The local network has no ad for this request.";
  return "Code: 0, Message: Internal error. The local network refused the request.";
}

void SetCreatives(std::vector<Creative> list) {
  S().creatives = std::move(list);
  S().nextCreative = 0;
}

Creative NextCreative() {
  State& s = S();
  if (s.creatives.empty()) return {};
  // The counter only grows and the remainder picks the entry: three creatives go out as 0, 1, 2,
  // 0.
  return s.creatives[s.nextCreative++ % s.creatives.size()];
}

void Post(float delay, std::function<void()> fn) {
  State& s = S();
  s.pending.push_back({Time::realtimeSinceStartup() + std::max(0.0f, delay), s.posted++, std::move(fn)});
}

void DeliverDue() {
  // What is due now, oldest first; an answer posted by a callback waits for the next frame.
  State& s = S();
  double now = Time::realtimeSinceStartup() + 1e-6;
  // Due entries leave the queue before the first one runs, so a callback may Post or Reset without
  // upsetting the loop above. A Reset made there does not stop the others already taken.
  std::vector<Pending> due;
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = s.pending.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due || (a.due == b.due && a.order < b.order); });
  for (auto& p : due) p.fn();
}

size_t PendingCount() { return S().pending.size(); }

void SetAnswerForAll(Answer a) {
  S().unit.answer = a;
  S().placement.answer = a;
  S().mode = AnswerName(a);
}

bool AnswerFromCommandLine() { return S().answerFromCommandLine; }

void Reset() {
  // State goes first, so whatever the callbacks below set or post survives.
  S() = State{};
  for (auto& r : Resets()) r();
}

void AddReset(std::function<void()> fn) { Resets().push_back(std::move(fn)); }

}  // namespace platform::ads
