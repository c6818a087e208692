#pragma once

#include <string>

namespace engine::testing {

// Names each case of a parameterised test after the `name` field of its row.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& row) const {
    return row.param.name;
  }
};

}  // namespace engine::testing
