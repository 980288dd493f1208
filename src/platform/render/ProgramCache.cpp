/*
 * Builds GL programs by first trying a binary stored on disk and otherwise compiling and storing
 * the result. A stored file must match hashes of the driver's strings and of both shader sources,
 * and its payload must match its own hash, before the bytes reach the driver. Failing to read or
 * write a file is not a build error: Build then compiles, or still returns the program it has.
 * Creating a cache with a folder, like building, needs a current GL context.
 */
#include "platform/render/ProgramCache.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/core/Debug.h"

namespace platform::gl {
namespace {
namespace fs = std::filesystem;

// What precedes a binary in its file. The magic changes with the layout.
struct Header {
  char magic[8];
  uint64_t driver;
  uint64_t source;
  uint64_t payload;  // hash of the bytes that follow: a torn write is caught before the driver sees it
  uint32_t format;
  uint32_t length;
};
constexpr char kMagic[8] = {'P', 'S', 'P', 'R', 'O', 'G', '0', '1'};
// 64 MiB, applied on both sides: save does not write more, and load refuses a header that claims
// more.
constexpr uint32_t kMaxLength = 64u << 20;

std::string GlString(GLenum what) {
  const GLubyte* s = glGetString(what);
  return s ? reinterpret_cast<const char*>(s) : "";
}

bool DriverOffersBinaries() {
  const int version = epoxy_gl_version();
  const bool desktop = epoxy_is_desktop_gl();
  // epoxy reports versions as major * 10 + minor, so 41 is 4.1 and 30 is ES 3.0.
  if (!(desktop ? version >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary") : version >= 30)) return false;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

std::string FileName(std::string_view name) {
  std::string out;
  // Names that differ only in replaced characters share a file, as "a b" and "a-b" do; the source
  // hash in the header tells their programs apart.
  for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) ? c : '-');
  return out + ".bin";
}

void DrainGlErrors() {
  // The limit ends the loop even if the context reports an error on every call.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}
}  // namespace

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

ProgramCache::ProgramCache(fs::path dir) : dir_(std::move(dir)) {
  // Leaving here keeps enabled_ false, so Build neither reads nor writes files. The folder is
  // tested first, so an empty one makes no GL calls.
  if (dir_.empty() || !DriverOffersBinaries()) return;
  enabled_ = true;
  const std::string driver = GlString(GL_VENDOR) + "\n" + GlString(GL_RENDERER) + "\n" + GlString(GL_VERSION) + "\n" +
                             GlString(GL_SHADING_LANGUAGE_VERSION);
  driver_ = Fnv1a(driver);
}

fs::path ProgramCache::fileFor(std::string_view name) const { return dir_ / FileName(name); }

GLuint ProgramCache::Build(std::string_view name, const std::string& vertex, const std::string& fragment,
                           BuildError* error) {
  // The zero byte marks where the vertex source ends; without it "ab" + "c" and "a" + "bc" would
  // hash alike. Its length is given explicitly because a view made from the bare literal would be
  // empty.
  const uint64_t source = Fnv1a(fragment, Fnv1a(std::string_view("\0", 1), Fnv1a(vertex)));
  const fs::path file = fileFor(name);
  if (enabled_) {
    if (GLuint prog = load(file, source)) {
      ++stats_.loaded;
      return prog;
    }
  }
  GLuint prog = BuildProgram(vertex, fragment, error, enabled_);
  if (!prog) return 0;
  ++stats_.compiled;
  if (enabled_) save(file, source, prog);
  return prog;
}

GLuint ProgramCache::load(const fs::path& file, uint64_t source) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;  // not kept yet
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Header h{};
  bool whole = bytes.size() >= sizeof h;
  if (whole) std::memcpy(&h, bytes.data(), sizeof h);
  // The order matters: the header is examined only if it was read whole, and the size must equal
  // header plus length before the payload is hashed, so the hash stays inside the buffer.
  if (!whole || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.driver != driver_ || h.source != source ||
      h.length == 0 || h.length > kMaxLength || bytes.size() != sizeof h + h.length ||
      Fnv1a(std::string_view(bytes.data() + sizeof h, h.length)) != h.payload) {
    ++stats_.rejected;
    return 0;
  }
  GLuint prog = glCreateProgram();
  glProgramBinary(prog, h.format, bytes.data() + sizeof h, static_cast<GLsizei>(h.length));
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  DrainGlErrors();  // a format the driver no longer knows is an error to swallow, not to leave behind
  if (ok) return prog;
  glDeleteProgram(prog);
  ++stats_.rejected;
  return 0;
}

void ProgramCache::save(const fs::path& file, uint64_t source, GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0 || static_cast<uint32_t>(length) > kMaxLength) return;
  std::vector<char> bytes(sizeof(Header) + static_cast<size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof(Header));
  DrainGlErrors();
  if (written <= 0) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.driver = driver_;
  h.source = source;
  h.format = format;
  // The driver may write fewer bytes than it announced. The header records the written count and
  // the buffer is trimmed to it below, as load demands an exact file size.
  h.length = static_cast<uint32_t>(written);
  h.payload = Fnv1a(std::string_view(bytes.data() + sizeof h, h.length));
  std::memcpy(bytes.data(), &h, sizeof h);
  bytes.resize(sizeof h + h.length);
  // Written beside and renamed over: a reader sees the old file or the new one.
  std::error_code ec;
  fs::create_directories(dir_, ec);  // a failure shows when the file cannot be written
  ec.clear();
  const fs::path tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, and a failed flush sets the stream's state, so
    // good() is asked again before the rename.
    if (out.good()) out.close();
    if (!out.good()) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) fs::rename(tmp, file, ec);
  if (ec) {
    // This overwrites ec, which no longer matters once the failure branch is taken. The old file,
    // if there is one, stays in place.
    fs::remove(tmp, ec);
    if (!warned_) Debug::LogWarning("Renderer: cannot keep compiled shaders in " + dir_.string() + "; they are compiled at each start");
    warned_ = true;
    return;
  }
  ++stats_.saved;
}

}  // namespace platform::gl
