// What the renderer says about a context it cannot use.
#include "GLFixture.h"
#include "platform/render/Shaders.h"

using namespace platform;

namespace rendertest {
namespace {

TEST_F(GLTest, ShaderThatDoesNotCompileIsOneClearLine) {
  const gl::ProgramSource broken{"broken test", "void main() { gl_Position = vec4(0.0); }",
                                 "out vec4 c; void main() { c = undefined_thing; }", ""};
  std::string error;
  EXPECT_EQ(gl::Compile(broken, &error), 0u);
  EXPECT_NE(error.find("broken test"), std::string::npos) << error;
  EXPECT_NE(error.find("fragment"), std::string::npos) << error;
}

TEST_F(GLTest, VersionLineMatchesTheContext) {
  // The test context is desktop GL 3.3 core; a phone's ES 3.0 gets the ES line.
  EXPECT_EQ(gl::VersionHeader().rfind("#version 330 core", 0), 0u);
}

}  // namespace
}  // namespace rendertest
