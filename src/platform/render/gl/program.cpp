/*
 * Compiles and links a vertex and fragment shader into a program and sets its uniforms. A failure
 * at either step frees the GL objects made so far and throws with the driver's log, so a
 * constructed Program is a linked one.
 */
#include "platform/render/gl/program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// Returns a shader the caller must delete. The log is cut to fit 2048 bytes.
GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                           " shader did not compile: " + log);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The vertex shader has no owner yet, so it is freed here before the error goes on.
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion and go when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  char log[2048] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  // A constructor that throws gets no destructor call, so the program is deleted by hand.
  glDeleteProgram(id_);
  throw std::runtime_error(std::string("shaders did not link: ") + log);
}

Program::~Program() { glDeleteProgram(id_); }

void Program::Set(GLint location, const glm::mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void Program::Set(GLint location, glm::vec3 value) { glUniform3fv(location, 1, glm::value_ptr(value)); }
void Program::Set(GLint location, glm::vec2 value) { glUniform2fv(location, 1, glm::value_ptr(value)); }
void Program::Set(GLint location, int value) { glUniform1i(location, value); }

}  // namespace engine::gl
