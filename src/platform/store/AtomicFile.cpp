/*
 * Reads and replaces whole files with POSIX calls, turning failures into text for the caller
 * instead of logging them. The order of steps in a write matters: the data must reach the disk
 * before the rename, and the directory entry must be synced after it.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

std::string Describe(const char* step, const std::filesystem::path& path, int err) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(err);
}

// write() may take fewer bytes than asked or be interrupted by a signal, so this goes on from
// where it stopped until nothing is left.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool SyncDirectory(const std::filesystem::path& dir, std::string& error) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Describe("open directory", dir, errno);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) error = Describe("fsync directory", dir, errno);
  ::close(fd);
  return ok;
}

}  // namespace

// On Failed, contents may hold the part read before the error; only Ok means a whole file.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::string& error) {
  contents.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No file, or a data directory that does not exist as one: nothing to load
    // and nothing to move aside; a flush reports the problem if it persists.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    error = Describe("open", path, errno);
    return ReadResult::Failed;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Describe("read", path, errno);
      ::close(fd);
      return ReadResult::Failed;
    }
    contents.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadResult::Ok;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string& error) {
  std::filesystem::path dir = path.parent_path();
  // A bare file name has an empty parent, which could not be created or opened.
  if (dir.empty()) dir = ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "create directory " + dir.string() + ": " + ec.message();
    return false;
  }

  // Appending to the name keeps the temporary file in the target's directory; rename() works only
  // within one file system.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("open", tmp, errno);
    return false;
  }
  const char* step = nullptr;
  if (!WriteAll(fd, contents.data(), contents.size())) {
    step = "write";
  } else if (::fsync(fd) != 0) {
    step = "fsync";
  }
  // Saved now because close() may overwrite errno; it has meaning only when step is set.
  int err = errno;
  // close() can report a deferred write error (NFS, quotas), so it counts too.
  if (::close(fd) != 0 && step == nullptr) {
    step = "close";
    err = errno;
  }
  // Once this succeeds the target holds the new contents, even if the directory sync below fails
  // and the call returns false.
  if (step == nullptr && ::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "rename " + tmp.string() + " to " + path.string() + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (step != nullptr) {
    error = Describe(step, tmp, err);
    ::unlink(tmp.c_str());
    return false;
  }
  // Without this the rename itself may not survive a power cut.
  return SyncDirectory(dir, error);
}

}  // namespace platform
