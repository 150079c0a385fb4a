#pragma once

#include <cstdint>

#include "model/move.h"

// The turns of a shuffle started at the calendar time `seconds`: one stream of draws
// from std::mt19937 seeded with the seconds, each draw the output shifted right by
// one bit; first the count (30..49), then for each turn its face, then its direction.
MoveList ShuffleMoves(std::int64_t seconds);
