// Frame cost of the engine core alone: an empty scene, and a scene of N
// objects each with one trivial Update (every frame walks them in each pass).
#include <benchmark/benchmark.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

class Ticker : public platform::Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_Frame(benchmark::State& state) {
  platform::Debug::SetEcho(false);
  auto& rt = platform::Runtime::Get();
  rt.Reset();
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) platform::CreateObject("Ticker" + std::to_string(i))->AddComponent<Ticker>();
  rt.Frame(1.0f / 60);  // every Start runs before timing begins
  for (auto _ : state) rt.Frame(1.0f / 60);
  state.counters["objects"] = objects;
  if (objects > 0)
    state.counters["per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  rt.Reset();
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
