// How many samples a pixel the view asks for, as MIRVALDA_SAMPLES sets it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "view/scene.h"

namespace {

TEST(WantedSamples, FromTheEnvironment) {
  const struct {
    const char* value;  // nullptr: not set
    int samples;
  } cases[] = {
      {nullptr, 4}, {"", 4}, {"1", 0}, {"0", 0}, {"8", 8}, {"64", 16}, {"-2", 4}, {"four", 4}, {"2x", 4},
  };
  for (const auto& c : cases) {
    if (c.value == nullptr) {
      unsetenv("MIRVALDA_SAMPLES");
    } else {
      setenv("MIRVALDA_SAMPLES", c.value, 1);
    }
    EXPECT_EQ(view::WantedSamples(), c.samples) << (c.value ? c.value : "(unset)");
  }
  unsetenv("MIRVALDA_SAMPLES");
}

}  // namespace
