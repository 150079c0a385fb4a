// A turn must not touch the heap: counts every global allocation around turns.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/cube.h"

namespace {
std::atomic<long> g_allocations{0};
}

// GCC pairs the free() below with the replaced operator new it cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(CubeTurn, AllocatesNothing) {
  CCube cube;
  const long before = g_allocations.load();
  for (int i = 0; i < 120; ++i) cube.TurnFace(i % 6 + 1, (i / 6) % 2 == 0);
  int sum = 0;
  for (int f = 1; f <= 6; ++f)
    for (int n = 1; n <= 9; ++n) sum += cube.GetSticker(f, n);
  EXPECT_EQ(g_allocations.load(), before);
  EXPECT_EQ(sum, 6 * 9 * 7 / 2);  // each colour still on nine stickers
  // The counter itself works (through a volatile, so the optimiser keeps the call).
  void* volatile probe = ::operator new(8);
  ::operator delete(probe);
  EXPECT_EQ(g_allocations.load(), before + 1);
}
