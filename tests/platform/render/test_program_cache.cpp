// Linked programs kept between runs: a good binary is used, anything else
// (another source, another driver, a damaged or refused file) is compiled
// again and replaced, and a folder that cannot be written only costs speed.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "GLFixture.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/Shaders.h"

using namespace platform;
namespace fs = std::filesystem;

namespace rendertest {
namespace {

// Builds a tiny program through gl::ProgramCache in a scratch folder and reads the cache's
// counters to see whether it was loaded or compiled. Each BuildTint opens a new cache on the same
// folder, so only the file on disk carries over from one build to the next. ReadKept and WriteKept
// reach that file directly, which lets a test spoil it between two builds. The last test does the
// same with the renderer's own lit program.
const char* kVertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
const char* kFragment = "uniform vec4 uTint;\nout vec4 c;\nvoid main() { c = uTint; }\n";

class ProgramCacheTest : public GLTest {
 protected:
  // The GL context has to exist first, because whether the cache is enabled depends on the driver.
  // The process id in the folder name keeps parallel runs apart, and clearing it makes the first
  // build start with nothing kept.
  void SetUp() override {
    GLTest::SetUp();
    dir_ = fs::temp_directory_path() / ("pitchside-programs-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    if (!gl::ProgramCache(dir_).enabled()) GTEST_SKIP() << "this driver offers no program binary format";
  }
  void TearDown() override {
    fs::remove_all(dir_);
    GLTest::TearDown();
  }
  // The bodies carry no version line, so the header must come first.
  std::string Source(const char* body) const { return gl::VersionHeader() + body; }
  // Builds "tint" through a fresh cache, as the next start would; the program is checked and freed.
  gl::ProgramCacheStats BuildTint(const char* fragment = kFragment) {
    gl::ProgramCache cache(dir_);
    gl::BuildError why;
    GLuint prog = cache.Build("tint", Source(kVertex), Source(fragment), &why);
    EXPECT_NE(prog, 0u) << why.log;
    if (prog) {
      GLint ok = 0;
      glGetProgramiv(prog, GL_LINK_STATUS, &ok);
      EXPECT_TRUE(ok);
      // The fragment shader uses uTint, so it stays active; finding it shows that a loaded binary
      // is a usable program and not just a nonzero name.
      EXPECT_GE(glGetUniformLocation(prog, "uTint"), 0);
      glDeleteProgram(prog);
    }
    // A binary the driver refuses must not leave its GL error behind for later code to trip over.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return cache.stats();
  }
  std::string ReadKept() const {
    std::ifstream in(gl::ProgramCache(dir_).fileFor("tint"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteKept(const std::string& bytes) const {
    std::ofstream(gl::ProgramCache(dir_).fileFor("tint"), std::ios::binary | std::ios::trunc) << bytes;
  }
  fs::path dir_;
};

TEST_F(ProgramCacheTest, FirstStartCompilesAndKeepsTheBinaryTheNextLoadsIt) {
  gl::ProgramCacheStats first = BuildTint();
  EXPECT_EQ(first.compiled, 1);
  EXPECT_EQ(first.saved, 1);
  ASSERT_FALSE(ReadKept().empty());
  gl::ProgramCacheStats second = BuildTint();
  EXPECT_EQ(second.loaded, 1);
  EXPECT_EQ(second.compiled, 0);
  EXPECT_EQ(second.rejected, 0);
}

TEST_F(ProgramCacheTest, AnyBinaryNotForThisProgramIsCompiledAgainAndReplaced) {
  // The header: magic (8), driver hash (8), source hash (8), payload hash (8), format (4), length (4).
  const struct {
    const char* what;
    // Takes the bytes by value, so each case spoils its own copy. With a 40-byte header, byte 7
    // ends the magic, 8 starts the driver hash, 32 starts the format and 38 is the third byte of
    // the length, which 0x7f there pushes into the millions on a little-endian machine.
    std::function<std::string(std::string)> spoil;
  } cases[] = {
      {"empty file", [](std::string) { return std::string(); }},
      {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }},
      {"header only", [](std::string b) { return b.substr(0, 40); }},
      {"another layout (magic)", [](std::string b) { return b[7] ^= 1, b; }},
      {"another driver", [](std::string b) { return b[8] ^= 1, b; }},
      {"a payload byte flipped", [](std::string b) { return b[b.size() - 3] ^= 0x5a, b; }},
      {"a format the driver does not know, hashes intact", [](std::string b) { return b[32] ^= 0x40, b; }},
      {"length past the end", [](std::string b) { return b[38] = 0x7f, b; }},
      {"trailing bytes", [](std::string b) { return b + "xyz"; }},
  };
  BuildTint();
  const std::string good = ReadKept();
  // More than the header alone, so every offset used by the cases exists and there is a payload to
  // damage.
  ASSERT_GT(good.size(), 40u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Always starts from the good bytes, so faults do not pile up from case to case.
    WriteKept(c.spoil(good));
    gl::ProgramCacheStats s = BuildTint();
    EXPECT_EQ(s.loaded, 0);
    EXPECT_EQ(s.compiled, 1);
    EXPECT_EQ(s.saved, 1);
    EXPECT_EQ(BuildTint().loaded, 1) << "the fresh binary replaced the bad one";
  }
}

TEST_F(ProgramCacheTest, ChangedSourceIsNotTakenFromTheOldBinary) {
  BuildTint();
  // Same program name, so the same file is found; only the fragment source differs, and that must
  // be enough to reject it.
  gl::ProgramCacheStats s = BuildTint("uniform vec4 uTint;\nout vec4 c;\nvoid main() { c = uTint * 0.5; }\n");
  EXPECT_EQ(s.loaded, 0);
  EXPECT_EQ(s.rejected, 1);
  EXPECT_EQ(s.compiled, 1);
}

TEST_F(ProgramCacheTest, UnwritableFolderStillBuildsEveryProgram) {
  // A file where the folder should be: nothing can be kept, nothing fails.
  std::ofstream(dir_) << "not a folder";
  gl::ProgramCacheStats s = BuildTint();
  EXPECT_EQ(s.compiled, 1);
  EXPECT_EQ(s.saved, 0);
  // The second build compiles as well, since the first had nowhere to leave its binary.
  EXPECT_EQ(BuildTint().compiled, 1);
  fs::remove(dir_);
}

TEST_F(ProgramCacheTest, NoFolderMeansNoCache) {
  gl::ProgramCache none;
  EXPECT_FALSE(none.enabled());
  gl::BuildError why;
  GLuint prog = none.Build("tint", Source(kVertex), Source(kFragment), &why);
  EXPECT_NE(prog, 0u) << why.log;
  glDeleteProgram(prog);
  EXPECT_EQ(none.stats().compiled, 1);
}

TEST_F(ProgramCacheTest, TheRendererKeepsItsProgramsInTheGivenFolder) {
  std::string error;
  GLuint plain = gl::Compile(gl::kLit, &error);  // the real source compiles without a cache too
  ASSERT_NE(plain, 0u) << error;
  glDeleteProgram(plain);
  {
    gl::ProgramCache cache(dir_);
    GLuint prog = gl::Compile(gl::kLit, &error, &cache);
    ASSERT_NE(prog, 0u) << error;
    glDeleteProgram(prog);
    EXPECT_EQ(cache.stats().saved, 1);
  }
  gl::ProgramCache again(dir_);
  GLuint prog = gl::Compile(gl::kLit, &error, &again);
  ASSERT_NE(prog, 0u) << error;
  glDeleteProgram(prog);
  EXPECT_EQ(again.stats().loaded, 1);
}

}  // namespace
}  // namespace rendertest
