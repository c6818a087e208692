#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::gl {

// A linked vertex + fragment shader pair (GLSL 330 core). Throws std::runtime_error with the
// compiler's log when either does not build.
class Program {
 public:
  Program(const char* vertexSource, const char* fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  // Set on the program in use.
  static void Set(GLint location, const glm::mat4& value);
  static void Set(GLint location, glm::vec3 value);
  static void Set(GLint location, glm::vec2 value);
  static void Set(GLint location, int value);

 private:
  GLuint id_ = 0;
};

}  // namespace engine::gl
