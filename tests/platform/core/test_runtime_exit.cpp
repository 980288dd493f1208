// The program may end with a scene still loaded (an error exit after the
// first load): tearing the runtime down then must neither touch freed memory
// nor leak waiting sequences. The sanitized build turns either into a failure.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

namespace coretest {
namespace {

class Lingerer : public platform::Component {
 public:
  platform::Sequence Forever() {
    while (true) co_await platform::Wait(1);
  }
  void Nothing() {}
};

TEST(RuntimeExitDeathTest, ExitWithALoadedSceneAndWaitingSequencesIsClean) {
  EXPECT_EXIT(
      {
        platform::Debug::SetEcho(false);
        platform::Runtime::Get().Reset();
        auto* go = platform::CreateObject("Holder");
        auto* l = go->AddComponent<Lingerer>();
        l->StartSequence(l->Forever());
        l->Invoke("Nothing", 5);
        platform::Runtime::Get().Frame(0.25f);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

REGISTER_COMPONENT(Lingerer) { r.method("Nothing", &Lingerer::Nothing); }

}  // namespace coretest
