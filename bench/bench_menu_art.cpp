// Time to paint the menu pictures on the CPU: the stadium backdrop (once a
// run), the title, and one team's framed flag and shirt (painted as the team
// pages are turned).
#include <benchmark/benchmark.h>

#include <string>

#include "content/MenuArt.h"
#include "platform/core/Runtime.h"

namespace {

const content::TextureAsset& Find(const std::string& id) {
  static const std::vector<content::TextureAsset> all = [] {
    platform::Runtime::Get().assetRoot = std::string(PITCHSIDE_BINARY_DIR) + "/assets";
    return content::MenuTextures();
  }();
  for (const auto& t : all)
    if (t.id == id) return t;
  static const content::TextureAsset none{id, [] { return platform::Image{}; }};
  return none;
}

void BM_PaintMenuPicture(benchmark::State& state, std::string id) {
  const auto& asset = Find(id);
  for (auto _ : state) {
    auto img = asset.build();
    benchmark::DoNotOptimize(img.rgba.data());
  }
}

BENCHMARK_CAPTURE(BM_PaintMenuPicture, background, std::string(content::MenuIds::Background))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintMenuPicture, title, std::string(content::MenuIds::Title))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintMenuPicture, panel, std::string(content::MenuIds::Panel))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintMenuPicture, trophy, std::string(content::MenuIds::Trophy))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintMenuPicture, flag, content::MenuFlagId(false, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintMenuPicture, jersey, content::JerseyId(false, 0))->Unit(benchmark::kMillisecond);

}  // namespace
