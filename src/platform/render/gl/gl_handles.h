/*
 * Gives each kind of GL object an owning type that can be moved but not copied. Handle takes its
 * create and delete functions as template arguments; the small wrappers adapt GL's count-and-array
 * calls to a single name, and the aliases pair them up.
 */
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine::gl {

// Owns one GL object name and deletes it with `Delete`; made and destroyed with the context
// current.
template <void (*Create)(GLuint&), void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() { Create(id_); }
  Handle(const Handle&) = delete;
  // No move assignment exists either, so a live handle cannot be overwritten and lose its name
  // undeleted.
  Handle& operator=(const Handle&) = delete;
  // The source keeps 0, which its destructor skips, so the name is deleted only once.
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  ~Handle() {
    if (id_ != 0) Delete(id_);
  }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

inline void CreateBuffer(GLuint& id) { glGenBuffers(1, &id); }
inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void CreateVertexArray(GLuint& id) { glGenVertexArrays(1, &id); }
inline void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void CreateTexture(GLuint& id) { glGenTextures(1, &id); }
inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void CreateFramebuffer(GLuint& id) { glGenFramebuffers(1, &id); }
inline void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void CreateRenderbuffer(GLuint& id) { glGenRenderbuffers(1, &id); }
inline void DeleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }

using Buffer = Handle<CreateBuffer, DeleteBuffer>;
using VertexArray = Handle<CreateVertexArray, DeleteVertexArray>;
using Texture = Handle<CreateTexture, DeleteTexture>;
using Framebuffer = Handle<CreateFramebuffer, DeleteFramebuffer>;
using Renderbuffer = Handle<CreateRenderbuffer, DeleteRenderbuffer>;

}  // namespace engine::gl
