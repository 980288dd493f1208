#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace platform {

class Component;
class GameObject;
using DelayedCall = void (*)(Component&);

// Delayed calls (by name, or of a method known when compiled) and running
// timed sequences, both on scaled time.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler() { clear(); }
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  void startSequence(Component* owner, Sequence seq);
  void invoke(Component* owner, const std::string& method, float delay, float rate);
  void cancelInvoke(const Component* owner, const std::string* method);
  bool isInvoking(const Component* owner, const std::string& method) const;
  void invokeCall(Component* owner, DelayedCall call, float delay, float rate);
  void cancelCall(const Component* owner, DelayedCall call);
  bool isInvokingCall(const Component* owner, DelayedCall call) const;

  // Frame step 5: due delayed calls, then sequences waiting on time or a frame.
  void runDue();
  // Frame step 8: sequences waiting for the end of the frame.
  void runEndOfFrame();

  // A deactivated or destroyed object's sequences stop; a destroyed
  // component's delayed calls go too.
  void stopSequences(const Component* owner);
  void stopSequencesUnder(const GameObject* root);
  void forget(const Component* owner);
  void clear();
  size_t sequenceCount() const { return sequences_.size(); }

 private:
  struct Running {
    Ref<Component> owner;
    const Component* ownerKey;
    Sequence seq;
    WaitFor wait;
    double until = 0;  // scaled time
    int frame = 0;
    bool stopped = false;
  };
  struct Delayed {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string method;  // empty for a typed call
    DelayedCall call = nullptr;
    double due = 0;
    float rate = -1;  // < 0: once
    bool cancelled = false;
  };
  bool park(Running& r, WaitFor w);
  void stop(Running* r);
  void stopWhere(const std::function<bool(const Running&)>& match);
  bool isRunning(const Running* r) const;
  void resumeWhere(bool endOfFrame);
  // Finished entries are kept for the next sequence to start.
  Running* take();
  void giveBack(Running* r);

  std::vector<Running*> sequences_;
  std::vector<Running*> running_;  // bodies executing now, innermost last
  std::vector<Delayed> delayed_;
  std::vector<size_t> due_;  // this pass's due calls, kept between frames
  std::vector<Running*> snapshot_;  // resumeWhere's walk, kept between frames
  std::vector<Running*> spare_;
};

}  // namespace platform
