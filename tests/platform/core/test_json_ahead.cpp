// A JSON file read ahead on another thread reads as the file read in place:
// the same document, the same verdict, the same error; and a read that
// comes first is never handed a stale copy later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/core/JsonAhead.h"
#include "platform/core/JsonFiles.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

class JsonAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pitchside-json-ahead-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    ForgetJsonAhead();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p;
  }
  fs::path dir_;
};

TEST_F(JsonAheadTest, ReadAheadIsTheSameAsReadInPlace) {
  std::string deep;
  for (int i = 0; i <= static_cast<int>(kMaxJsonDepth); ++i) deep += "[";
  for (int i = 0; i <= static_cast<int>(kMaxJsonDepth); ++i) deep += "]";
  struct Case {
    const char* what;
    fs::path file;
  };
  fs::create_directories(dir_ / "folder.json");
  const Case cases[] = {
      {"a scene", Write("scene.json", R"({"objects": [{"name": "Ball", "components": []}]})")},
      {"not JSON", Write("broken.json", "{\"objects\": [")},
      {"too deep", Write("deep.json", deep)},
      {"missing", dir_ / "nowhere.json"},
      {"a folder", dir_ / "folder.json"},
  };
  for (const Case& c : cases) {
    json here, ahead;
    std::string hereError, aheadError;
    const bool hereOk = ReadJsonFile(c.file, &here, &hereError);
    std::thread(ReadJsonFileAhead(c.file)).join();
    const bool aheadOk = ReadJsonFile(c.file, &ahead, &aheadError);
    EXPECT_EQ(aheadOk, hereOk) << c.what;
    EXPECT_EQ(ahead.dump(), here.dump()) << c.what;  // a discarded value equals nothing, not even itself
    EXPECT_EQ(aheadError, hereError) << c.what;
  }
}

// Taken once: the next read of the path reads the file as it is then.
TEST_F(JsonAheadTest, AResultIsTakenOnce) {
  const fs::path file = Write("once.json", R"({"v": 1})");
  std::thread(ReadJsonFileAhead(file)).join();
  Write("once.json", R"({"v": 2})");
  json doc;
  std::string error;
  ASSERT_TRUE(ReadJsonFile(file, &doc, &error));
  EXPECT_EQ(doc["v"], 1) << "the read ahead is the one asked for first";
  ASSERT_TRUE(ReadJsonFile(file, &doc, &error));
  EXPECT_EQ(doc["v"], 2);
}

// Asked for before the worker got to it, the file is read in place, and the
// worker's later run leaves nothing behind for a later read.
TEST_F(JsonAheadTest, AFileAskedForFirstIsReadInPlace) {
  const fs::path file = Write("first.json", R"({"v": 1})");
  std::function<void()> work = ReadJsonFileAhead(file);
  json doc;
  std::string error;
  ASSERT_TRUE(ReadJsonFile(file, &doc, &error));
  EXPECT_EQ(doc["v"], 1);
  std::thread(work).join();
  Write("first.json", R"({"v": 2})");
  ASSERT_TRUE(ReadJsonFile(file, &doc, &error));
  EXPECT_EQ(doc["v"], 2);
}

}  // namespace
}  // namespace platform
