#pragma once

#include <cstdlib>
#include <iostream>

namespace tt::fuzz {

// A broken invariant is a finding: libFuzzer keeps the input that aborts.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::cerr << "Fuzz invariant broken: " << what << std::endl;
  std::abort();
}

}  // namespace tt::fuzz
