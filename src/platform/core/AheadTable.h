#pragma once
// Results made ahead on another thread, by key (the windowed start's
// worker paints pictures and parses the first scene while the window
// opens). A key is queued on the asking side, made by the worker unless
// someone asked first, and handed out once: whoever asks while it is being
// made waits for it; whoever asks before the worker got to it, or after
// it failed, gets nothing and makes it in place, and the worker then skips
// it. Kept outside the engine's context: the worker must not make slots in
// it.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

template <class T>
class AheadTable {
 public:
  void queue(const std::string& key) {
    std::lock_guard lock(mutex_);
    entries_[key] = Entry{};
  }
  // The worker: true when the key is queued and now its to make.
  bool claim(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.state != State::Queued) return false;
    it->second.state = State::Making;
    return true;
  }
  // The worker, after a claim: the result, or nothing when making it failed.
  void finish(const std::string& key, std::optional<T> result) {
    {
      std::lock_guard lock(mutex_);
      Entry& e = entries_[key];
      e.state = result ? State::Made : State::Left;
      e.result = std::move(result);
    }
    changed_.notify_all();
  }
  // The result made ahead, once; nothing when there is none to hand out.
  std::optional<T> take(const std::string& key) {
    std::unique_lock lock(mutex_);
    if (entries_.empty()) return std::nullopt;
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    changed_.wait(lock, [&] { return it->second.state != State::Making; });
    std::optional<T> out;
    if (it->second.state == State::Made) out = std::move(it->second.result);
    it->second = Entry{State::Left, std::nullopt};
    return out;
  }
  // Only once the worker is done.
  void clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  enum class State { Queued, Making, Made, Left };  // Left: nothing more to make or hand out
  struct Entry {
    State state = State::Queued;
    std::optional<T> result;
  };
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Entry> entries_;
};

}  // namespace platform
