#pragma once
// Shared by the core tests: a fixture that starts from process defaults, a
// journal of handler calls, and a probe component that writes to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace coretest {

// Handler calls in the order they happened: "A.Awake", "B.Update", ...
std::vector<std::string>& Journal();
inline void Note(const std::string& entry) { Journal().push_back(entry); }
// The journal without per-frame noise (Update, FixedUpdate, LateUpdate, OnGUI).
std::vector<std::string> Lifecycle();
// The journal entries that start with `prefix`.
std::vector<std::string> Matching(const std::string& prefix);

// Notes every handler as "<label>.<Handler>". Registered as "Probe" with the
// fields `label`, `count`, `weight`, `target` and `buddy` and the methods "Ping" and "Echo".
class Probe : public platform::Component {
 public:
  std::string label = "P";
  int count = 0;
  float weight = 0;
  platform::Ref<platform::GameObject> target;
  platform::Ref<Probe> buddy;
  int pings = 0;
  bool startedFlag = false;

  void Awake() override { Note(label + ".Awake"); }
  void OnEnable() override { Note(label + ".OnEnable"); }
  void Start() override {
    startedFlag = true;
    Note(label + ".Start");
  }
  void Update() override { Note(label + ".Update"); }
  void FixedUpdate() override { Note(label + ".FixedUpdate"); }
  void LateUpdate() override { Note(label + ".LateUpdate"); }
  void OnGUI() override { Note(label + ".OnGUI"); }
  void OnDisable() override { Note(label + ".OnDisable"); }
  void OnDestroy() override { Note(label + ".OnDestroy"); }

  void Ping() {
    ++pings;
    Note(label + ".Ping");
  }
  void Echo(std::string text) { Note(label + ".Echo:" + text); }
};

// Runs whatever the test hands it; for behaviour that needs a handler's timing.
class Hook : public platform::Component {
 public:
  std::function<void()> awake, start, update, fixedUpdate, lateUpdate, onDisable, onDestroy;
  void Awake() override { Run(awake); }
  void Start() override { Run(start); }
  void Update() override { Run(update); }
  void FixedUpdate() override { Run(fixedUpdate); }
  void LateUpdate() override { Run(lateUpdate); }
  void OnDisable() override { Run(onDisable); }
  void OnDestroy() override { Run(onDestroy); }

 private:
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::Runtime& rt() { return platform::Runtime::Get(); }
  platform::Scene& scene() { return rt().scene(); }
  // An object with a probe labelled `label`.
  Probe* MakeProbe(const std::string& label, platform::GameObject* parent = nullptr);
  // Frames of `dt` real seconds (a power of two keeps the clocks exact).
  void Frames(int n, float dt = 0.25f);
  // Error lines logged since the test began.
  std::vector<std::string> Errors() const;

  // A scratch folder for scene files, with scenes/ and prefabs/ inside;
  // the runtime's asset root points at it while the test runs.
  std::filesystem::path assets_;
  void WriteScene(const std::string& name, const std::string& json);
  void WritePrefab(const std::string& name, const std::string& json);
};

}  // namespace coretest
