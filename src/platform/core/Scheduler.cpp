#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

bool Scheduler::park(Running& r, WaitFor w) {
  r.wait = w;
  r.frame = Time::frameCount();
  r.until = Time::State().time + w.seconds;
  return w.kind != WaitKind::None;
}

void Scheduler::startSequence(Component* owner, Sequence seq) {
  if (seq.done()) return;
  Running* r = take();
  r->owner = Ref<Component>(owner);
  r->ownerKey = owner;
  r->seq = std::move(seq);
  // The body runs at once, up to its first wait, inside the caller's frame.
  running_.push_back(r);
  WaitFor w = r->seq.resume();
  running_.pop_back();
  if (r->stopped || r->seq.done() || !park(*r, w)) {
    giveBack(r);
    return;
  }
  sequences_.push_back(r);
}

void Scheduler::resumeWhere(bool endOfFrame) {
  // Sequences start sequences: walk a snapshot and sweep afterwards. The
  // snapshot's buffer is kept between frames.
  std::vector<Running*> snapshot = std::move(snapshot_);
  snapshot.assign(sequences_.begin(), sequences_.end());
  for (Running* r : snapshot) {
    if (r->stopped) continue;
    if (!r->owner) {
      r->stopped = true;
      continue;
    }
    bool due = false;
    switch (r->wait.kind) {
      case WaitKind::Seconds: due = !endOfFrame && Time::State().time >= r->until && Time::frameCount() > r->frame; break;
      case WaitKind::NextFrame: due = !endOfFrame && Time::frameCount() > r->frame; break;
      case WaitKind::EndOfFrame: due = endOfFrame; break;
      case WaitKind::None: break;
    }
    // Time scale 0 holds every sequence, the end-of-frame ones too.
    if (!due || Time::timeScale() == 0) continue;
    running_.push_back(r);
    WaitFor w = r->seq.resume();
    running_.pop_back();
    if (r->stopped || r->seq.done() || !park(*r, w)) r->stopped = true;
  }
  auto it = std::remove_if(sequences_.begin(), sequences_.end(), [this](Running* r) {
    if (!r->stopped || isRunning(r)) return false;
    giveBack(r);
    return true;
  });
  sequences_.erase(it, sequences_.end());
  snapshot.clear();
  snapshot_ = std::move(snapshot);
}

Scheduler::Running* Scheduler::take() {
  if (spare_.empty()) return new Running{};
  Running* r = spare_.back();
  spare_.pop_back();
  return r;
}

void Scheduler::giveBack(Running* r) {
  r->seq.reset();  // the frame goes before its owner may
  *r = Running{};
  spare_.push_back(r);
}

void Scheduler::invoke(Component* owner, const std::string& method, float delay, float rate) {
  delayed_.push_back({Ref<Component>(owner), owner, method, nullptr, Time::State().time + std::max(0.0f, delay), rate, false});
}

void Scheduler::invokeCall(Component* owner, DelayedCall call, float delay, float rate) {
  delayed_.push_back({Ref<Component>(owner), owner, {}, call, Time::State().time + std::max(0.0f, delay), rate, false});
}

void Scheduler::cancelInvoke(const Component* owner, const std::string* method) {
  for (auto& d : delayed_)
    if (d.ownerKey == owner && (!method || (!d.call && d.method == *method))) d.cancelled = true;
}

void Scheduler::cancelCall(const Component* owner, DelayedCall call) {
  for (auto& d : delayed_)
    if (d.ownerKey == owner && d.call == call) d.cancelled = true;
}

bool Scheduler::isInvoking(const Component* owner, const std::string& method) const {
  for (auto& d : delayed_)
    if (!d.cancelled && d.ownerKey == owner && !d.call && d.method == method && d.owner) return true;
  return false;
}

bool Scheduler::isInvokingCall(const Component* owner, DelayedCall call) const {
  for (auto& d : delayed_)
    if (!d.cancelled && d.ownerKey == owner && d.call == call && d.owner) return true;
  return false;
}

void Scheduler::runDue() {
  if (Time::timeScale() > 0) {
    const double now = Time::State().time;
    // Calls made by a call wait for the next pass; collect the due ones first.
    std::vector<size_t>& due = due_;
    due.clear();
    for (size_t i = 0; i < delayed_.size(); ++i)
      if (!delayed_[i].cancelled && delayed_[i].due <= now) due.push_back(i);
    // Earliest first, in call order on a tie: an insertion sort, stable like
    // std::stable_sort but without its scratch buffer (a frame has a few).
    for (size_t i = 1; i < due.size(); ++i)
      for (size_t j = i; j > 0 && delayed_[due[j]].due < delayed_[due[j - 1]].due; --j) std::swap(due[j], due[j - 1]);
    for (size_t i : due) {
      Delayed d = delayed_[i];
      if (delayed_[i].cancelled) continue;
      if (d.rate >= 0) {
        delayed_[i].due += std::max(d.rate, 1e-4f);
      } else {
        delayed_[i].cancelled = true;
      }
      Component* c = d.owner.get();
      if (!c) {
        delayed_[i].cancelled = true;
        continue;
      }
      if (d.call) {
        d.call(*c);
      } else if (!c->CallMethod(d.method)) {
        Debug::LogError("Invoke: " + c->typeName() + " has no method \"" + d.method + "\"");
        delayed_[i].cancelled = true;  // a repeating call would log it every period
      }
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const Delayed& d) { return d.cancelled || !d.owner; }),
                   delayed_.end());
  }
  resumeWhere(false);
}

void Scheduler::runEndOfFrame() { resumeWhere(true); }

bool Scheduler::isRunning(const Running* r) const {
  return std::find(running_.begin(), running_.end(), r) != running_.end();
}

void Scheduler::stop(Running* r) {
  r->stopped = true;
  // Frames go before their component; the one running now is swept later.
  if (!isRunning(r)) r->seq.reset();
}

void Scheduler::stopWhere(const std::function<bool(const Running&)>& match) {
  // Bodies running now count too: one that stops its owner's sequences or
  // deactivates its own object before its first wait is not parked yet.
  for (auto* list : {&sequences_, &running_})
    for (Running* r : *list)
      if (!r->stopped && match(*r)) stop(r);
}

void Scheduler::stopSequences(const Component* owner) {
  stopWhere([owner](const Running& r) { return r.ownerKey == owner; });
}

void Scheduler::stopSequencesUnder(const GameObject* root) {
  stopWhere([root](const Running& r) {
    Component* c = r.owner.get();
    if (!c) return false;
    for (const Transform* t = c->transform(); t; t = t->parent())
      if (t->gameObject() == root) return true;
    return false;
  });
}

void Scheduler::forget(const Component* owner) {
  stopSequences(owner);
  cancelInvoke(owner, nullptr);
}

void Scheduler::clear() {
  for (Running* r : sequences_) delete r;
  sequences_.clear();
  for (Running* r : spare_) delete r;
  spare_.clear();
  delayed_.clear();
}

}  // namespace platform
