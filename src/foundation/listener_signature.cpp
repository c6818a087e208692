#include "foundation/listener_signature.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tt {
namespace {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

std::string SignatureName(std::string_view kind, std::initializer_list<const std::type_info*> types) {
  std::string name(kind);
  std::string_view separator = "<";
  for (const std::type_info* type : types) {
    name += separator;
    name += DemangledName(*type);
    separator = ", ";
  }
  if (types.size() != 0) name += '>';
  return name;
}

}  // namespace tt
