// Move text in both notations: whatever is accepted formats back, in digits and in
// letters, to text that parses to the same moves; a refusal names a piece of the
// text where it really stands; the cube the moves make is reachable and assembles.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "model/cube.h"
#include "model/move.h"
#include "model/text.h"
#include "solver/reachable.h"

namespace {

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// The same moves, every other one in the other notation, with no blanks but where
// one is needed: after a letter, a 2 is a half turn ("R2") or refused ("R'2").
std::string Mixed(const MoveList& moves) {
  std::string out;
  bool letters = false;
  for (const Move& m : moves) {
    if (!letters && m.face == 2 && !out.empty()) out += ' ';
    out += letters ? MoveLetterText(m) : MoveText(m);
    letters = !letters;
  }
  return out;
}

void CheckSameMoves(const std::string& text, const MoveList& moves) {
  const ParseResult again = ParseMoves(text);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.moves == moves);
}

// Both notations, spaced and run together, read back as the same list.
void CheckNotationsAgree(const MoveList& moves) {
  const std::string digits = FormatMoves(moves);
  const std::string letters = FormatMovesLetters(moves);
  FUZZ_CHECK(digits.size() == letters.size());
  CheckSameMoves(digits, moves);
  CheckSameMoves(letters, moves);
  CheckSameMoves(WithoutBlanks(digits), moves);
  CheckSameMoves(WithoutBlanks(letters), moves);
  CheckSameMoves(Mixed(moves), moves);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);

  // Any list of moves, taken from the bytes themselves, whatever the parser says of them.
  MoveList raw;
  for (std::size_t i = 0; i < size; ++i) raw.push_back(Move{data[i] % 6 + 1, (data[i] & 0x40) != 0});
  CheckNotationsAgree(raw);

  const ParseResult parsed = ParseMoves(text);
  FUZZ_CHECK(!MessageText(MoveErrorMessage(parsed)).empty());
  if (!parsed.ok) {
    FUZZ_CHECK(parsed.moves.empty());
    FUZZ_CHECK(!parsed.badToken.empty());
    FUZZ_CHECK(parsed.badPosition >= 1);
    // The token stands in the text at the position given, after text that parses.
    bool found = false;
    // Positions count characters: every byte that does not continue a UTF-8 character.
    int characters = 0;  // before text[at]
    for (std::size_t at = 0; at < text.size() && !found; ++at) {
      found = characters == parsed.badPosition - 1 && text.substr(at).starts_with(parsed.badToken) &&
              ParseMoves(text.substr(0, at)).ok;
      characters += IsContinuation(text[at]) ? 0 : 1;
    }
    FUZZ_CHECK(found);
    return 0;
  }

  FUZZ_CHECK(parsed.badToken.empty());
  // A half turn "R2" is two moves from two bytes; nothing gives more.
  FUZZ_CHECK(parsed.moves.size() <= size);
  for (const Move& m : parsed.moves) FUZZ_CHECK(m.face >= 1 && m.face <= 6);
  CheckNotationsAgree(parsed.moves);

  CCube cube;
  PlayMoves(cube, parsed.moves);
  FUZZ_CHECK(CheckReachable(cube) == ReachRule::kReachable);
  fuzz::CheckAssembly(cube);
  return 0;
}
