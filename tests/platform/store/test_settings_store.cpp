/*
 * Checks that key/value settings held in memory reach settings.json in one piece and come back
 * unchanged, and that a bad file or a failed save costs one logged error and no crash. Most tests
 * open a store on a fresh temporary directory, change values, flush, and open a second store there
 * to see what is really on disk. Values live in an "int" and a "string" section, and a key belongs
 * to one of them at a time. Errors are read from the shared debug log, so the fixture clears it,
 * along with the process-wide current store, before each test.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  // The stream is a temporary that closes at the end of this statement, so the text is complete on
  // disk before a store opens it. Existing content is replaced.
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Errors() {
  std::vector<std::string> errors;
  for (const LogEntry& e : Debug::Entries()) {
    if (e.error) errors.push_back(e.text);
  }
  return errors;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::Clear();
    SettingsStore::ResetCurrent();
    std::string pattern = (fs::temp_directory_path() / "settings_store_XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so the pattern holds the real
    // directory name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test that stops early may leave the directory read-only, and its entries could then not be
    // removed.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
    SettingsStore::ResetCurrent();
    Debug::SetEcho(true);
  }
  fs::path file() const { return dir_ / "settings.json"; }

  fs::path dir_;
};

TEST_F(SettingsStoreTest, ValuesSurviveAFlushAndANewInstance) {
  // Quotes, a backslash, control characters, a non-ASCII letter and text that looks like JSON: the
  // key must be escaped when written, or it would break the file's structure.
  const std::string oddKey = "quote\" back\\slash\nnew line\t\x01 / \xC3\xA9 {\"int\": 1}";
  {
    SettingsStore store = SettingsStore::Open(dir_);
    EXPECT_FALSE(store.dirty());
    store.SetInt("Level", 7);
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetInt("zero", 0);
    store.SetString("Team", "Brasil \xE2\x9A\xBD");
    store.SetString("empty", "");
    store.SetString(oddKey, "v\"al\\ue\n");
    store.SetInt("switched", 5);
    // Setting a key as the other kind moves it: the int 5 must be gone from memory and from the
    // file's "int" section.
    store.SetString("switched", "now a string");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(json::parse(ReadText(file())), store.ToJson());
  }
  SettingsStore again = SettingsStore::Open(dir_);
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(again.dirty());
  EXPECT_EQ(again.GetInt("Level"), 7);
  EXPECT_EQ(again.GetInt("min"), INT_MIN);
  EXPECT_EQ(again.GetInt("max"), INT_MAX);
  // A missing key also reads as 0, so only HasKey shows that the stored zero survived. The same
  // goes for the empty string below.
  EXPECT_TRUE(again.HasKey("zero"));
  EXPECT_EQ(again.GetString("Team"), "Brasil \xE2\x9A\xBD");
  EXPECT_TRUE(again.HasKey("empty"));
  EXPECT_EQ(again.GetString(oddKey), "v\"al\\ue\n");
  EXPECT_EQ(again.GetString("switched"), "now a string");
  EXPECT_EQ(again.GetInt("switched"), 0);

  json onDisk = json::parse(ReadText(file()));
  EXPECT_EQ(onDisk["int"]["Level"], 7);
  EXPECT_EQ(onDisk["string"][oddKey], "v\"al\\ue\n");
  EXPECT_FALSE(onDisk["int"].contains("switched"));
}

TEST_F(SettingsStoreTest, AbsentKeysReadAsDefaults) {
  // Opening a directory that does not exist is a normal first start and logs no error.
  SettingsStore store = SettingsStore::Open(dir_ / "not-yet-created");
  store.SetString("name", "x");
  EXPECT_FALSE(store.HasKey("Level"));
  EXPECT_EQ(store.GetInt("Level"), 0);
  EXPECT_EQ(store.GetString("Level"), "");
  EXPECT_EQ(store.GetInt("name"), 0);  // a string key has no int value
  EXPECT_TRUE(Errors().empty());
  // The data directory is made on the first flush.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore::Open(dir_ / "not-yet-created").GetString("name"), "x");
}

TEST_F(SettingsStoreTest, ChangesAfterAFlushStayOffDiskUntilTheNextFlush) {
  SettingsStore store = SettingsStore::Open(dir_);
  store.SetInt("Level", 1);
  ASSERT_TRUE(store.Flush());
  const std::string flushed = ReadText(file());

  store.SetInt("Level", 2);
  store.SetString("new", "value");
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(ReadText(file()), flushed);
  // A second store sees only what is on disk, so it must still read 1 while the first one already
  // holds 2.
  SettingsStore reader = SettingsStore::Open(dir_);
  EXPECT_EQ(reader.GetInt("Level"), 1);
  EXPECT_FALSE(reader.HasKey("new"));

  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore::Open(dir_).GetInt("Level"), 2);
}

TEST_F(SettingsStoreTest, SettingTheSameValueLeavesTheStoreClean) {
  SettingsStore store = SettingsStore::Open(dir_);
  store.SetInt("a", 3);
  store.SetString("b", "x");
  ASSERT_TRUE(store.Flush());
  // The new value is compared with the stored one, so writing the same value again asks for no new
  // save.
  store.SetInt("a", 3);
  store.SetString("b", "x");
  EXPECT_FALSE(store.dirty());
  store.SetString("a", "3");  // same key, other kind: a change
  EXPECT_TRUE(store.dirty());
}

struct CorruptCase {
  // Becomes part of the test's name, where GoogleTest allows only letters, digits and underscores.
  const char* name;
  const char* text;
  const char* detail;  // part of the logged error
};

// Most rows hold a valid "keep" entry next to the fault, to show that a partly good file is
// rejected as a whole. 2147483648 and -2147483649 lie one step outside the int range and get the
// range message. 99999999999999999999 does not fit 64 bits, so the parser turns it into a
// floating-point number and it is reported by type, like 3.5.
const CorruptCase kCorruptCases[] = {
    {"garbage", "\x89PNG not json at all", "syntax error"},
    {"empty_file", "", "syntax error"},
    {"truncated", R"({"int": {"keep": 1, "Level": 3)", "syntax error"},
    {"trailing_bytes", R"({"int": {"keep": 1}} }")", "syntax error"},
    {"top_level_array", R"([{"int": {"keep": 1}}])", "top level is array"},
    {"string_in_int", R"({"int": {"keep": 1, "Level": "3"}})", "int.\"Level\" is string"},
    {"float_in_int", R"({"int": {"keep": 1, "Level": 3.5}})", "int.\"Level\" is number"},
    {"bool_in_int", R"({"int": {"keep": 1, "Level": true}})", "int.\"Level\" is boolean"},
    {"number_in_string", R"({"int": {"keep": 1}, "string": {"Team": 4}})", "string.\"Team\" is number"},
    {"null_in_string", R"({"int": {"keep": 1}, "string": {"Team": null}})", "string.\"Team\" is null"},
    {"section_not_object", R"({"int": {"keep": 1}, "string": ["Team"]})", "section \"string\" is array"},
    {"int_above_range", R"({"int": {"keep": 1, "Level": 2147483648}})", "2147483648 is outside the 32-bit"},
    {"int_below_range", R"({"int": {"keep": 1, "Level": -2147483649}})", "-2147483649 is outside the 32-bit"},
    {"int_beyond_64_bits", R"({"int": {"keep": 1, "Level": 99999999999999999999}})", "int.\"Level\" is number"},
    {"unknown_section", R"({"int": {"keep": 1}, "float": {}})", "unknown section \"float\""},
    {"key_in_both", R"({"int": {"keep": 1}, "string": {"keep": "1"}})", "\"keep\" is in both sections"},
    // The parser quotes the bad bytes; the log keeps them escaped, or the dump could not be written.
    {"not_utf8", "{\"int\": {\"keep\": 1, \"Lev\xFF\": 3}}", "\\xFF"},
};

class CorruptFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideWithOneErrorAndTheStoreStartsEmpty) {
  const CorruptCase& c = GetParam();
  WriteText(file(), c.text);

  SettingsStore store = SettingsStore::Open(dir_);

  // The intact entry must be missing too: nothing is salvaged from a bad file.
  EXPECT_FALSE(store.HasKey("keep"));
  EXPECT_FALSE(store.HasKey("Level"));
  // Starting empty does not count as a change, so opening a bad file leaves nothing to save.
  EXPECT_FALSE(store.dirty());
  EXPECT_FALSE(fs::exists(file()));
  // The bytes are moved unchanged, so the user's data can still be recovered by hand.
  EXPECT_EQ(ReadText(dir_ / "settings.json.bad"), c.text);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(c.detail), std::string::npos) << errors[0];

  // The store works on: the next flush writes a good file.
  store.SetInt("Level", 4);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore::Open(dir_).GetInt("Level"), 4);
  // Still only the error from the first opening: the file written since then loads without a new
  // one.
  EXPECT_EQ(Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptFileTest, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, EachBadFileIsKeptUnderANumberOfItsOwn) {
  const std::vector<std::string> bad = {"{not json", "[1]", R"({"int": {"a": "b"}})"};
  for (const std::string& text : bad) {
    WriteText(file(), text);
    // The returned store is dropped at once, since opening alone moves the file aside. The first
    // takes ".bad" and later ones the next number from 2 up, so no earlier copy is overwritten.
    SettingsStore::Open(dir_);
  }
  EXPECT_EQ(ReadText(dir_ / "settings.json.bad"), bad[0]);
  EXPECT_EQ(ReadText(dir_ / "settings.json.bad.2"), bad[1]);
  EXPECT_EQ(ReadText(dir_ / "settings.json.bad.3"), bad[2]);
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[2].find("settings.json.bad.3"), std::string::npos) << errors[2];
}

TEST_F(SettingsStoreTest, OversizedFileIsMovedAsideUnread) {
  // Valid JSON that is too long: the value alone fills the limit and the text around it adds 24
  // bytes. Size is thus the only ground for refusing it.
  const std::string text = R"({"string": {"blob": ")" + std::string(SettingsStore::kMaxFileBytes, 'x') + "\"}}";
  WriteText(file(), text);
  SettingsStore store = SettingsStore::Open(dir_);
  EXPECT_FALSE(store.HasKey("blob"));
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(fs::file_size(dir_ / "settings.json.bad"), text.size());
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("larger than"), std::string::npos) << errors[0];
}

TEST_F(SettingsStoreTest, TemporaryFileOfAKilledSaveIsRemovedOnTheNextStart) {
  WriteText(file(), R"({"int": {"Level": 3}})");
  // Cut off in the middle of a key, as a save killed while writing would leave it. The leftover is
  // deleted without an error, and the values come from settings.json.
  WriteText(dir_ / "settings.json.tmp", R"({"int": {"Lev)");
  SettingsStore store = SettingsStore::Open(dir_);
  EXPECT_EQ(store.GetInt("Level"), 3);
  EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SettingsStoreTest, SectionsMayBeMissingAndIntLimitsAreValid) {
  // Both ends of the int range are accepted, one step inside the two values that the table of bad
  // files rejects. The missing "string" section is no error either.
  WriteText(file(), R"({"int": {"lo": -2147483648, "hi": 2147483647}})");
  SettingsStore store = SettingsStore::Open(dir_);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(store.GetInt("lo"), INT_MIN);
  EXPECT_EQ(store.GetInt("hi"), INT_MAX);
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAside) {
  fs::create_directory(file());  // reading a directory fails as it would for a bad disk
  SettingsStore store = SettingsStore::Open(dir_);
  EXPECT_FALSE(fs::exists(file()));
  // The directory itself was renamed, so whatever stands in the way of settings.json is kept and
  // not deleted.
  EXPECT_TRUE(fs::is_directory(dir_ / "settings.json.bad"));
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("unreadable"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Is a directory"), std::string::npos) << errors[0];
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  SettingsStore store = SettingsStore::Open(dir_);
  // The byte FF cannot occur in UTF-8. It is saved as U+FFFD, the three bytes EF BF BD, and the
  // rest of the text stays.
  store.SetString("name", "ab\xFF");
  store.SetInt("Level", 3);
  EXPECT_TRUE(store.Flush());
  // The save succeeds but still logs one error, because the text on disk differs from what was
  // set.
  EXPECT_EQ(Errors().size(), 1u);
  SettingsStore again = SettingsStore::Open(dir_);
  EXPECT_EQ(again.GetString("name"), "ab\xEF\xBF\xBD");
  EXPECT_EQ(again.GetInt("Level"), 3);
}

// Each case makes saving fail in its own way; EXPECTED is the OS reason.
struct UnwritableCase {
  const char* name;
  const char* expected;
  // The directory is passed in because the table is built before a fixture has made one; lambdas
  // without captures convert to these plain function pointers.
  void (*breakIt)(const fs::path& dir);
  // Undoes breakIt, so that the same store can be flushed again.
  void (*mendIt)(const fs::path& dir);
};

// The first case blocks the temporary file that a save writes, the second the final name it must
// replace.
const UnwritableCase kUnwritableCases[] = {
    {"temp_name_taken_by_a_directory", "Is a directory",
     [](const fs::path& dir) { fs::create_directory(dir / "settings.json.tmp"); },
     [](const fs::path& dir) { fs::remove(dir / "settings.json.tmp"); }},
    {"target_is_a_directory", "Is a directory",
     [](const fs::path& dir) { fs::create_directories(dir / "settings.json" / "x"); },
     [](const fs::path& dir) { fs::remove_all(dir / "settings.json"); }},
};

class UnwritableTest : public SettingsStoreTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTest, FlushFailsWithOneErrorAndKeepsTheValues) {
  const UnwritableCase& c = GetParam();
  SettingsStore store = SettingsStore::Open(dir_);
  store.SetInt("Level", 9);
  store.SetString("Team", "Chile");
  // Done after opening, because Open would move a directory named settings.json aside and the save
  // would then succeed.
  c.breakIt(dir_);

  EXPECT_FALSE(store.Flush());

  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("Level"), 9);
  // Tests for a regular file and not for mere existence, since one case puts a directory under
  // this very name.
  EXPECT_FALSE(fs::is_regular_file(dir_ / "settings.json.tmp"));  // no stray temporary left

  c.mendIt(dir_);
  // Nothing is set again before this second try: the values kept after the failure are what gets
  // written.
  ASSERT_TRUE(store.Flush());
  SettingsStore again = SettingsStore::Open(dir_);
  EXPECT_EQ(again.GetInt("Level"), 9);
  EXPECT_EQ(again.GetString("Team"), "Chile");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableTest, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, ReadOnlyDirectoryFailsToFlush) {
  SettingsStore store = SettingsStore::Open(dir_);
  store.SetInt("Level", 9);
  // Shared by the direct run and the child process. A failing ASSERT inside leaves only this
  // lambda, not the test.
  auto flushFails = [&] {
    EXPECT_FALSE(store.Flush());
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Permission denied"), std::string::npos) << errors[0];
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("Level"), 9);
  };
  // Read and enter for everyone, write for no one. mkdtemp gives access to the owner alone, so
  // without the rights for others the unprivileged child could not even enter the directory.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  if (geteuid() != 0) {
    flushFails();
  } else {
    // Root writes anywhere, so try it as an unprivileged user in a child.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group is changed first, because a process that has given up root may no longer change
      // it.
      if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(3);
      flushFails();
      // Failures recorded in the child stay in its own copy of memory, so the exit code carries
      // the result to the parent. _exit ends the child here, before it could go on to run the
      // remaining tests.
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above (3: could not drop privileges)";
  }
  fs::permissions(dir_, fs::perms::owner_all);
  // The parent's store still holds the unsaved value on both paths, as a flush in the child
  // changes only the child's copy.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore::Open(dir_).GetInt("Level"), 9);
}

TEST_F(SettingsStoreTest, DataDirUnderAFileFailsToFlush) {
  WriteText(dir_ / "plain-file", "x");
  SettingsStore store = SettingsStore::Open(dir_ / "plain-file" / "data");
  // Nothing can exist below a plain file, so opening finds no settings and stays quiet; the
  // trouble shows when the flush has to create the directory.
  EXPECT_TRUE(Errors().empty());
  store.SetInt("Level", 1);
  EXPECT_FALSE(store.Flush());
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find((dir_ / "plain-file" / "data" / "settings.json").string()), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[0].find("Not a directory"), std::string::npos) << errors[0];
  EXPECT_TRUE(store.dirty());
}

// The child counts up, setting the counter and a large value derived from it,
// flushing each time and then publishing the count it flushed. The file must
// be whole whenever it is read, and a kill at any moment must leave it whole.
std::string Payload(int n) { return std::string(65536, static_cast<char>('a' + n % 26)) + std::to_string(n); }

[[noreturn]] void FlushForever(const fs::path& dir, std::atomic<int>* flushed) {
  // The kernel kills the child when its parent dies; otherwise an aborted test run would leave
  // this loop writing on.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  SettingsStore store = SettingsStore::Open(dir);
  // Goes on from the counter on disk, so the numbers keep rising from one round to the next.
  for (int n = store.GetInt("counter") + 1; n < INT_MAX; ++n) {
    store.SetInt("counter", n);
    store.SetString("payload", Payload(n));
    if (!store.Flush()) _exit(2);
    // Published only after the flush has succeeded, so the shared count can lag behind the file by
    // one but never run ahead of it.
    flushed->store(n);
  }
  _exit(0);
}

// Parses the file and checks that its two values belong to one flush;
// returns the counter, or -1 after recording a failure.
int ReadWholeCounter(const fs::path& file) {
  // With false as the last argument a broken text gives a discarded value instead of an exception.
  json onDisk = json::parse(ReadText(file), nullptr, false);
  if (onDisk.is_discarded()) {
    ADD_FAILURE() << "settings.json is not whole";
    return -1;
  }
  int counter = onDisk["int"]["counter"].get<int>();
  // Counter 28 must come with 65536 times the letter c, as 28 % 26 is 2, followed by "28". A file
  // mixing two flushes would not match.
  if (onDisk["string"]["payload"].get<std::string>() != Payload(counter)) {
    ADD_FAILURE() << "payload does not belong to counter " << counter;
    return -1;
  }
  return counter;
}

TEST_F(SettingsStoreTest, KillDuringFlushesLeavesTheLastFlushedStateWhole) {
  // Ordinary memory is copied by fork, so the child's counts would never reach the parent; a
  // shared mapping is seen by both.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* flushed = new (shared) std::atomic<int>(0);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 20000);

  int previous = 0;
  for (int round = 0; round < 20 && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Set back before the fork, so a value other than 0 means that this round's child has finished
    // a flush.
    flushed->store(0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // Does not return, so the child never runs the parent's code below.
    if (child == 0) FlushForever(dir_, flushed);

    // Let the child get going, read along for a random while, then kill it.
    int status = 0;
    while (flushed->load() == 0 && waitpid(child, &status, WNOHANG) == 0) std::this_thread::yield();
    // The time starts once the child has reported a flush or has ended, so start-up time does not
    // use up the delay of at most 20 ms.
    auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs(random));
    // Starts from the last round's result, so a fall back to an older state is noticed across
    // rounds as well.
    int seen = previous;
    // The body runs before the time is checked, so the file is read at least once even with a
    // delay of 0.
    do {
      int counter = ReadWholeCounter(file());
      if (counter < 0) break;
      EXPECT_GE(counter, seen) << "the file went back to an older state";
      seen = counter;
    } while (std::chrono::steady_clock::now() < killAt);
    kill(child, SIGKILL);
    // Collects the killed child and makes sure it has stopped writing before the file is judged. A
    // child that ended by itself fails here or at the next check.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << status;
    // If the kill lands after the flush of 57 but before its report, this reads 56 while the file
    // holds 57; the check below accepts both.
    const int lastReported = flushed->load();
    ASSERT_GT(lastReported, previous);

    int counter = ReadWholeCounter(file());
    ASSERT_GE(counter, 0);
    // The child may have died between a finished flush and its report.
    EXPECT_TRUE(counter == lastReported || counter == lastReported + 1) << counter << " vs " << lastReported;
    // Opening also deals with a temporary file the killed save may have left, and must do so
    // without logging an error.
    EXPECT_EQ(SettingsStore::Open(dir_).GetInt("counter"), counter);
    previous = counter;
  }
  EXPECT_TRUE(Errors().empty());
  munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(SettingsStoreTest, CurrentFallsBackToAnInMemoryStore) {
  SettingsStore& fallback = SettingsStore::Current();
  EXPECT_FALSE(fallback.file().has_value());
  fallback.SetInt("Level", 2);
  // Without a file there is nothing to write: the flush succeeds, clears the dirty state and
  // leaves the directory empty.
  EXPECT_TRUE(fallback.Flush());
  EXPECT_FALSE(fallback.dirty());
  EXPECT_EQ(SettingsStore::Current().GetInt("Level"), 2);
  EXPECT_TRUE(fs::is_empty(dir_));

  {
    SettingsStore real = SettingsStore::Open(dir_);
    // Only a pointer is registered, so the store must withdraw itself when it is destroyed at the
    // end of this block.
    SettingsStore::SetCurrent(&real);
    SettingsStore::Current().SetInt("Level", 5);
    ASSERT_TRUE(SettingsStore::Current().Flush());
    EXPECT_EQ(real.GetInt("Level"), 5);
  }
  // The current store went away: no dangling reference, back to the fallback.
  EXPECT_EQ(SettingsStore::Current().GetInt("Level"), 2);
  EXPECT_EQ(SettingsStore::Open(dir_).GetInt("Level"), 5);

  // Resetting also empties the fallback store, which had kept its value of 2 while the other store
  // was current.
  SettingsStore::ResetCurrent();
  EXPECT_FALSE(SettingsStore::Current().HasKey("Level"));
}

TEST_F(SettingsStoreTest, MovingTheCurrentStoreKeepsItCurrent) {
  SettingsStore first = SettingsStore::Open(dir_);
  SettingsStore::SetCurrent(&first);
  // The registered address was that of the first store, so the move has to redirect it to the new
  // object; otherwise changes made through the moved store would not show in the current one.
  SettingsStore moved = std::move(first);
  moved.SetInt("Level", 8);
  EXPECT_EQ(SettingsStore::Current().GetInt("Level"), 8);
  EXPECT_TRUE(SettingsStore::Current().file().has_value());
}

}  // namespace
}  // namespace platform
