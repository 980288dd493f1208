/*
 * Keeps one process-wide list of handler calls, which the probes append to and the tests filter,
 * and puts the shared runtime back to a known state around each test. SetUp empties the log and
 * the journal only after resetting the runtime, so nothing written during the reset shows up in
 * the new test. Each test also gets its own folder of scene and prefab files, and the asset root
 * points there until TearDown.
 */
#include "CoreFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Registry.h"

namespace coretest {

REGISTER_COMPONENT(Probe) {
  r.field("label", &Probe::label)
      .field("count", &Probe::count)
      .field("weight", &Probe::weight)
      .field("target", &Probe::target)
      .field("buddy", &Probe::buddy)
      .method("Ping", &Probe::Ping)
      .method("Echo", &Probe::Echo);
}

std::vector<std::string>& Journal() {
  // Built on first use, so a caller in another source file never meets an unconstructed list.
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> Lifecycle() {
  // Compared with the end of an entry, dot included, so the label does not matter: "A.Update"
  // goes, "A.Start" stays.
  static const std::vector<std::string> noise = {".Update", ".FixedUpdate", ".LateUpdate", ".OnGUI"};
  std::vector<std::string> out;
  for (auto& e : Journal()) {
    bool skip = false;
    for (auto& n : noise)
      if (e.ends_with(n)) skip = true;
    if (!skip) out.push_back(e);
  }
  return out;
}

std::vector<std::string> Matching(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& e : Journal())
    if (e.starts_with(prefix)) out.push_back(e);
  return out;
}

void EngineTest::SetUp() {
  platform::Debug::SetEcho(false);
  rt().Reset();
  platform::Debug::Clear();
  Journal().clear();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised names hold slashes
  // The process id and the test name keep test processes running side by side out of each other's
  // folders.
  assets_ = std::filesystem::temp_directory_path() / ("pitchside-core-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(assets_);
  std::filesystem::create_directories(assets_ / "scenes");
  std::filesystem::create_directories(assets_ / "prefabs");
  rt().assetRoot = assets_.string();
  rt().buildList.clear();
  // The project's layers, as a game's physics.json names them.
  std::ofstream(assets_ / "physics.json") << R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "Ball",
    "Water", "UI", "Players", "Triggers"]})";
}

void EngineTest::TearDown() {
  rt().Reset();
  rt().assetRoot = "assets";
  rt().buildList.clear();
  std::error_code ec;
  // The error_code overload does not throw, so a failed clean-up cannot fail the test.
  std::filesystem::remove_all(assets_, ec);
}

Probe* EngineTest::MakeProbe(const std::string& label, platform::GameObject* parent) {
  platform::GameObject* go = scene().CreateObject(label, parent ? parent->transform() : nullptr);
  // Set the label before Awake runs: build the probe, then attach it.
  auto probe = std::make_unique<Probe>();
  probe->label = label;
  // Taken before the move hands the probe over; callers borrow this pointer and must not delete
  // it.
  Probe* raw = probe.get();
  go->attach(std::move(probe));
  return raw;
}

void EngineTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) rt().Frame(dt);
}

std::vector<std::string> EngineTest::Errors() const {
  std::vector<std::string> out;
  for (auto& e : platform::Debug::Entries())
    if (e.error) out.push_back(e.text);
  return out;
}

void EngineTest::WriteScene(const std::string& name, const std::string& json) {
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // test loads it.
  std::ofstream(assets_ / "scenes" / (name + ".json")) << json;
}

void EngineTest::WritePrefab(const std::string& name, const std::string& json) {
  std::ofstream(assets_ / "prefabs" / (name + ".json")) << json;
}

}  // namespace coretest
