/*
 * Builds a repeatable list of random turns from a seed.
 */
#include "run/shuffle.h"

#include <random>

MoveList ShuffleMoves(std::int64_t seconds) {
  std::mt19937 gen(static_cast<std::mt19937::result_type>(seconds));
  // The shift leaves 31 bits, so neither the int nor its remainders can be negative.
  const auto draw = [&gen] { return static_cast<int>(gen() >> 1); };
  MoveList moves;
  const int count = draw() % 20 + 30;
  for (int i = 0; i < count; ++i) {
    const int face = draw() % 6 + 1;
    const bool dir = draw() % 2 == 1;
    moves.push_back(Move{face, dir});
  }
  return moves;
}
