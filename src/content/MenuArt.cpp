#include "content/MenuArt.h"

#include "content/Canvas.h"
#include "content/FlagRaster.h"
#include "content/Palette.h"

namespace content {
namespace {
const std::vector<Team>& Book(bool cup) { return cup ? Teams().cup : Teams().quick; }

Image Plain(int w, int h, Color c) {
  Canvas cv(w, h);
  cv.fillRoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), h * 0.2f, c);
  return cv.take();
}

Image Flag(bool cup, int index) {
  const auto& teams = Book(cup);
  if (index < 0 || index >= static_cast<int>(teams.size())) return NeutralFlag(256, 160);
  return RasterizeFlag(teams[index].flag, 256, 160, 3);
}

Image Jersey(bool cup, int index) {
  const auto& teams = Book(cup);
  Color shirt = index >= 0 && index < static_cast<int>(teams.size()) ? teams[index].kit.shirt : Rgb(200, 200, 200);
  return Plain(256, 256, shirt);
}
}  // namespace

std::string MenuFlagId(bool cup, int index) { return std::string("menu/flag/") + (cup ? "cup/" : "quick/") + std::to_string(index); }
std::string JerseyId(bool cup, int index) { return std::string("menu/jersey/") + (cup ? "cup/" : "quick/") + std::to_string(index); }

std::vector<TextureAsset> MenuTextures() {
  std::vector<TextureAsset> v = {
      {MenuIds::Background, [] { return Plain(1280, 720, Rgb(10, 40, 30)); }},
      {MenuIds::Title, [] { return Plain(1024, 256, Rgb(0, 0, 0)); }},
      {MenuIds::Button, [] { return Plain(512, 128, Rgb(240, 190, 40)); }},
      {MenuIds::ButtonGreen, [] { return Plain(512, 128, Rgb(30, 170, 70)); }},
      {MenuIds::ButtonDark, [] { return Plain(512, 128, Rgb(40, 50, 70)); }},
      {MenuIds::ArrowLeft, [] { return Plain(128, 128, Rgb(240, 190, 40)); }},
      {MenuIds::ArrowRight, [] { return Plain(128, 128, Rgb(240, 190, 40)); }},
      {MenuIds::Panel, [] { return Plain(768, 512, {0.03f, 0.06f, 0.12f, 0.85f}); }},
      {MenuIds::Card, [] { return Plain(256, 320, {0.05f, 0.1f, 0.2f, 0.9f}); }},
      {MenuIds::SoundOn, [] { return Plain(128, 128, Rgb(30, 170, 70)); }},
      {MenuIds::SoundOff, [] { return Plain(128, 128, Rgb(200, 40, 40)); }},
      {MenuIds::MusicOn, [] { return Plain(128, 128, Rgb(30, 170, 70)); }},
      {MenuIds::MusicOff, [] { return Plain(128, 128, Rgb(200, 40, 40)); }},
      {MenuIds::Settings, [] { return Plain(128, 128, Rgb(240, 190, 40)); }},
      {MenuIds::Exit, [] { return Plain(128, 128, Rgb(200, 40, 40)); }},
      {MenuIds::Back, [] { return Plain(128, 128, Rgb(40, 50, 70)); }},
      {MenuIds::Star, [] { return Plain(128, 128, Rgb(240, 190, 40)); }},
      {MenuIds::More, [] { return Plain(128, 128, Rgb(0, 150, 255)); }},
      {MenuIds::Policy, [] { return Plain(128, 128, Rgb(120, 120, 140)); }},
      {MenuIds::Slot, [] { return Plain(128, 80, Rgb(60, 70, 90)); }},
      {MenuIds::Trophy, [] { return Plain(256, 320, Rgb(240, 190, 40)); }},
      {MenuIds::Ball, [] { return Plain(128, 128, Rgb(255, 255, 255)); }},
  };
  for (bool cup : {false, true}) {
    int n = static_cast<int>(Book(cup).size());
    for (int i = 0; i < n; ++i) {
      v.push_back({MenuFlagId(cup, i), [cup, i] { return Flag(cup, i); }});
      v.push_back({JerseyId(cup, i), [cup, i] { return Jersey(cup, i); }});
    }
  }
  return v;
}

}  // namespace content
