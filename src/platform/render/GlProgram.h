#pragma once
// Compiling and linking GLSL programs, for the renderer and the UI pass alike.
// Header-only because the UI's library does not link the renderer's; both
// link epoxy. Each caller words its own errors from what failed and the
// driver's log.
#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform::gl {

// The version line for the current context (desktop core or ES); on ES
// followed by the caller's precision lines.
inline std::string VersionLine(const char* esPrecision) {
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  return std::string("#version 300 es\n") + esPrecision;
}

// Why a program was not built.
struct BuildError {
  bool linking = false;     // false: a stage did not compile
  const char* stage = "";   // "vertex" or "fragment" when a stage did not compile
  std::string log;          // the driver's log
};

namespace detail {

inline std::string ShaderLog(GLuint shader) {
  GLint len = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
  std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
  glGetShaderInfoLog(shader, len, nullptr, log.data());
  return log.data();
}

inline std::string ProgramLog(GLuint program) {
  GLint len = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
  std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
  glGetProgramInfoLog(program, len, nullptr, log.data());
  return log.data();
}

// One stage; 0 with `error` filled when it does not compile.
inline GLuint CompileStage(GLenum kind, const std::string& text, BuildError* error) {
  GLuint s = glCreateShader(kind);
  const char* p = text.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  *error = {false, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", ShaderLog(s)};
  glDeleteShader(s);
  return 0;
}

}  // namespace detail

// Compiles both stages (whole sources, version line included) and links
// them. 0 with `error` filled on failure; no shader object is left behind.
// `retrievable` asks the driver to keep the linked binary for glGetProgramBinary.
inline GLuint BuildProgram(const std::string& vertex, const std::string& fragment, BuildError* error,
                           bool retrievable = false) {
  GLuint vs = detail::CompileStage(GL_VERTEX_SHADER, vertex, error);
  GLuint fs = vs ? detail::CompileStage(GL_FRAGMENT_SHADER, fragment, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  if (retrievable) glProgramParameteri(prog, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(prog);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (ok) return prog;
  *error = {true, "", detail::ProgramLog(prog)};
  glDeleteProgram(prog);
  return 0;
}

}  // namespace platform::gl
