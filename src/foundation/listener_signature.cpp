/*
 * Spells out a listener's kind and types; the opening bracket serves as the first separator, and
 * an empty list gives the bare kind.
 */
#include "foundation/listener_signature.h"

#include "platform/core/type_name.h"

namespace tt {

std::string SignatureName(std::string_view kind, std::initializer_list<const std::type_info*> types) {
  std::string name(kind);
  std::string_view separator = "<";
  for (const std::type_info* type : types) {
    name += separator;
    name += engine::TypeName(*type);
    separator = ", ";
  }
  if (types.size() != 0) name += '>';
  return name;
}

}  // namespace tt
