// A program flushing the settings store is killed at random moments, a few
// hundred times: during its start, in the middle of a save, between saves.
// Every restart must find a whole file holding a value that was flushed (the
// last one it reported, or the one it was saving when it died), never a
// corrupt file set aside, and no temporary file left over after a start.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/store/SettingsStore.h"
#include "settings_payload.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kKills = 300;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The flusher, its stdout a pipe the test reads.
struct Child {
  pid_t pid = -1;
  int out = -1;
  std::string buffer;

  explicit Child(const fs::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      execl(PITCHSIDE_SETTINGS_FLUSHER, PITCHSIDE_SETTINGS_FLUSHER, dataDir.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
  }
  // Waits up to `ms` for the child to have written `count` lines.
  bool WaitForLines(size_t count, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::count(buffer.begin(), buffer.end(), '\n') < static_cast<long>(count)) {
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
      pollfd p{out, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, left) <= 0) return false;
      char chunk[4096];
      ssize_t n = read(out, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer.append(chunk, static_cast<size_t>(n));
    }
    return true;
  }
  // Every line written (call once the child is gone).
  std::vector<std::string> Lines() {
    char chunk[4096];
    for (ssize_t n; (n = read(out, chunk, sizeof chunk)) > 0;) buffer.append(chunk, static_cast<size_t>(n));
    std::vector<std::string> lines;
    std::stringstream s(buffer);
    for (std::string line; std::getline(s, line);)
      if (!s.eof()) lines.push_back(line);
    return lines;
  }
  ~Child() {
    if (out >= 0) close(out);
  }
};

// The counter of a whole file, or -1 (with a failure) when it is not whole.
int WholeCounter(const fs::path& file) {
  if (!fs::exists(file)) return 0;
  json doc = json::parse(ReadText(file), nullptr, false);
  if (doc.is_discarded() || !doc["int"]["counter"].is_number_integer() || !doc["string"]["payload"].is_string()) {
    ADD_FAILURE() << "settings.json is not whole";
    return -1;
  }
  int n = doc["int"]["counter"].get<int>();
  if (doc["string"]["payload"].get<std::string>() != killtest::Payload(n)) {
    ADD_FAILURE() << "the payload does not belong to counter " << n;
    return -1;
  }
  return n;
}

// How long one save takes here (they are fsynced, so it depends on the disk).
std::chrono::microseconds SavePeriod(const fs::path& dir) {
  Child child(dir);
  bool ok = child.WaitForLines(1, 10000);
  const auto started = std::chrono::steady_clock::now();
  ok = ok && child.WaitForLines(11, 10000);
  const auto saved = std::chrono::steady_clock::now();
  ::kill(child.pid, SIGKILL);
  waitpid(child.pid, nullptr, 0);
  EXPECT_TRUE(ok) << "the flusher did not start and save within 10 s";
  return std::chrono::duration_cast<std::chrono::microseconds>(saved - started) / 10;
}

TEST(SettingsKills, EveryRestartFindsAWholeFileWithAFlushedValue) {
  // In memory where the machine has it: a kill cuts a save the same way on any
  // file system, and saves that skip the disk's fsync fit hundreds of kills in seconds.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path dir = base / ("pitchside-kills-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / platform::SettingsStore::kFileName;
  std::mt19937 random(std::random_device{}());
  // Most kills land within the first few saves of a run, a quarter during its start.
  const auto period = SavePeriod(dir);
  std::uniform_int_distribution<long> killAfterUs(0, 3 * period.count() + 500);

  int reported = WholeCounter(file);  // the last counter a child said it had flushed
  int beforeAnySave = 0, midSave = 0;
  for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Child child(dir);
    ASSERT_GT(child.pid, 0);
    if (kill % 4 != 0) child.WaitForLines(1, 10000);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the flusher ended by itself, status " << status;

    std::vector<std::string> lines = child.Lines();
    if (!lines.empty()) {
      std::istringstream start(lines[0]);
      std::string word, verdict;
      int found = -1;
      start >> word >> found >> verdict;
      ASSERT_EQ(word, "start") << lines[0];
      EXPECT_EQ(verdict, "ok") << "the restart found a file that did not load";
      EXPECT_TRUE(found == reported || found == reported + 1) << found << " after " << reported << " was reported";
      if (lines.size() > 1) reported = std::stoi(lines.back());
      else ++beforeAnySave;
    } else {
      ++beforeAnySave;
    }
    if (fs::exists(dir / "settings.json.tmp")) ++midSave;
    const int onDisk = WholeCounter(file);
    EXPECT_TRUE(onDisk == reported || onDisk == reported + 1) << onDisk << " on disk, " << reported << " reported";
    if (onDisk > reported) reported = onDisk;  // the save it died after, before saying so
    EXPECT_FALSE(fs::exists(dir / "settings.json.bad")) << "a start set the file aside";
  }
  platform::Debug::SetEcho(false);
  platform::SettingsStore last = platform::SettingsStore::Open(dir);
  EXPECT_EQ(last.GetInt("counter"), reported);
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
  EXPECT_GT(reported, kKills / 2) << "too few saves between kills to mean anything";
  std::cout << kKills << " kills (a save every " << period.count() << " us): " << reported << " saves, " << midSave
            << " in the middle of a save, " << beforeAnySave << " before the first save of their run\n";
  fs::remove_all(dir);
}

}  // namespace
