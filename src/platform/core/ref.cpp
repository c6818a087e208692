/*
 * Builds the message for a failed dereference, telling a handle that was null from one whose
 * object is gone.
 */
#include "platform/core/ref.h"

#include <stdexcept>
#include <string>

#include "platform/core/type_name.h"

namespace engine {

void ThrowDeadHandle(const char* handle, const std::type_info& type, bool null) {
  const std::string name = std::string(handle) + "<" + TypeName(type) + ">";
  throw std::logic_error(null ? "Dereferenced a null " + name : "Dereferenced a " + name + " whose object is gone");
}

}  // namespace engine
