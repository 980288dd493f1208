#pragma once
// The engine's state in one place: the running game (scene, scheduler,
// clocks) and each engine module's per-run state (input, joystick, pad, UI
// and GUI pass), made on first use. Reset() and the end of the process take
// it down in one order: the scene first, while every module's state still
// lives (a component's OnDisable or OnDestroy may reach any of them), then
// the modules' resets, newest first, then clocks, class-wide flags and the
// settings store.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Runtime;

class EngineContext {
 public:
  static EngineContext& Get() {
    if (instance_) [[likely]] return *instance_;
    return Make();
  }
  ~EngineContext();

  Runtime& runtime() { return *runtime_; }

  // One T for the life of the context, value-initialised on first use.
  // Modules ask many times a frame: the slot found is kept until the
  // context starts going (its slots go with it).
  template <class T>
  T& state() {
    static Typed<T>* kept = nullptr;
    static unsigned keptAt = 0;
    if (kept && keptAt == generation_) [[likely]] return kept->value;
    return find(kept, keptAt);
  }

  // A module's part of Reset() (static-initialisation time): what a fresh
  // run must not inherit, keeping what the module was installed with.
  static void AddReset(const std::string& module, std::function<void()> reset);

  // Back to process defaults: no objects, no frame hooks but those modules
  // hold for the process, clocks at zero, every module and flag as a fresh
  // run finds it. Every test fixture and every exit uses it.
  void Reset();

 private:
  EngineContext();
  static EngineContext& Make();
  static inline EngineContext* instance_ = nullptr;
  static inline unsigned generation_ = 1;  // bumped as a context goes: kept slots are stale
  struct Slot {
    virtual ~Slot() = default;
  };
  template <class T>
  struct Typed final : Slot {
    T value{};
  };
  static size_t NewIndex();
  // The slot looked up (made when missing) and kept; apart, so the fast
  // path above stays a few instructions.
  template <class T>
  [[gnu::noinline]] T& find(Typed<T>*& kept, unsigned& keptAt) {
    static const size_t index = NewIndex();
    if (index >= slots_.size()) slots_.resize(index + 1);
    if (!slots_[index]) {
      slots_[index] = std::make_unique<Typed<T>>();
      made_.push_back(index);
    }
    kept = static_cast<Typed<T>*>(slots_[index].get());
    keptAt = generation_;
    return kept->value;
  }

  std::unique_ptr<Runtime> runtime_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<size_t> made_;  // slot indices in the order they were made
};

}  // namespace platform
