// Writes the content files that live in the repo, from the code that
// defines them: the animation clips (assets/anim/*.json) and the match
// scene's layout (assets/scenes/MatchScene.json). `preview` draws every
// texture to PNG for a look.
//   pitchside-artgen anim DIR | scene FILE | preview DIR [ASSET_ROOT]
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/ArtCatalog.h"
#include "content/ContentFiles.h"
#include "platform/core/Runtime.h"

namespace fs = std::filesystem;

static int Usage() {
  std::fprintf(stderr, "usage: pitchside-artgen anim DIR | scene FILE | preview DIR [ASSET_ROOT]\n");
  // Exit code 2 means a wrong command line; a failed write in the anim and scene commands returns
  // 1, so a calling script can tell them apart.
  return 2;
}

int main(int argc, char** argv) {
  // Every command needs a target, and this check has to come before argv[2] is read.
  if (argc < 3) return Usage();
  std::string cmd = argv[1], target = argv[2];
  // Set before any command runs, so that it is in place when the textures are built.
  if (argc > 3) platform::Runtime::Get().assetRoot = argv[3];
  std::string error;
  if (cmd == "anim") {
    if (!content::WriteClipFiles(target, &error)) {
      std::fprintf(stderr, "pitchside-artgen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cmd == "scene") {
    if (!content::WriteMatchScene(target, &error)) {
      std::fprintf(stderr, "pitchside-artgen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cmd == "preview") {
    fs::create_directories(target);
    auto save = [&](const content::TextureAsset& t) {
      // Of the textures whose id starts with "flag", only those with "/quick/" in it are written
      // one by one.
      if (t.id.starts_with("flag") && t.id.find("/quick/") == std::string::npos) return;
      platform::Image img = t.build();
      std::string name = t.id;
      // Ids contain slashes, which would name subfolders that were never created. With underscores
      // all files lie flat in the target, though two ids that differ only in "/" and "_" would
      // share one file.
      for (char& c : name)
        if (c == '/') c = '_';
      std::string path = (fs::path(target) / (name + ".png")).string();
      stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4);
    };
    for (const auto& t : content::FixedTextures()) save(t);
    // Kit textures depend on the two sides playing, so the preview shows those of a single
    // pairing, 0 against 1.
    for (const auto& t : content::KitTextures(content::ResolveSides(0, 1, false))) save(t);
    // Contact sheets: every quick-game flag, and the HUD pictures on grass.
    auto sheet = [&](const std::vector<platform::Image>& imgs, int cols, int cell, const char* file) {
      // Rounds up so that a part-filled last row still gets its space: 9 pictures in 8 columns
      // give (9 + 7) / 8 = 2 rows.
      int rows = (static_cast<int>(imgs.size()) + cols - 1) / cols;
      platform::Image out;
      out.resize(cols * cell, rows * cell);
      for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, {0.23f, 0.54f, 0.23f, 1});
      for (size_t k = 0; k < imgs.size(); ++k) {
        const platform::Image& im = imgs[k];
        // The 4 pixels are the margin at the top left of each cell. With 8 columns of 72, picture
        // 9 has column 1 and row 1 and starts at (76, 76).
        int ox = static_cast<int>(k % cols) * cell + 4, oy = static_cast<int>(k / cols) * cell + 4;
        // Larger pictures are cropped, not scaled: a cell of 72 shows at most 64 pixels each way.
        // This also keeps the writes inside the sheet.
        for (int y = 0; y < im.height && y < cell - 8; ++y)
          for (int x = 0; x < im.width && x < cell - 8; ++x) {
            const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
            uint8_t* q = &out.rgba[(static_cast<size_t>(oy + y) * out.width + ox + x) * 4];
            float a = p[3] / 255.f;
            // Blends the picture over the grass by its alpha. Only the three colour bytes are
            // written, so the sheet keeps the opaque alpha of its background.
            for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(p[c] * a + q[c] * (1 - a));
          }
      }
      std::string path = (fs::path(target) / file).string();
      stbi_write_png(path.c_str(), out.width, out.height, 4, out.rgba.data(), out.width * 4);
    };
    std::vector<platform::Image> flags, ui;
    for (const auto& t : content::FixedTextures()) {
      // The order counts in that each texture goes to one sheet at most; ids that match neither
      // test are left out of both.
      if (t.id.starts_with("flag/quick/")) flags.push_back(t.build());
      else if (t.id.starts_with("ui/") || t.id.starts_with("goal/")) ui.push_back(t.build());
    }
    sheet(flags, 8, 72, "sheet_flags.png");
    sheet(ui, 5, 270, "sheet_ui.png");
    return 0;
  }
  // Reached only with an unknown command, before anything has been written.
  return Usage();
}
