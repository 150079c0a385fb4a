#pragma once

// Invariants shared by the fuzz targets. A broken one aborts, so that libFuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

class CCube;

#define FUZZ_CHECK(condition)                                                                 \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (false)

namespace fuzz {

// Assembles a copy of the cube under the step budget and checks the outcome against
// the reachability check: a reachable arrangement ends assembled with every stage
// group within its bounds of steps and quarter turns; an unreachable one never ends
// assembled and stops within the budget.
void CheckAssembly(const CCube& cube);

// The bytes as text.
inline std::string_view Text(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
