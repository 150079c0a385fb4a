/*
 * Writes face turns as text in digits or letters, reads such text back, and plays the turns on a
 * cube. ParseMoves walks the text once with two counters: a byte index that slices it and a
 * character position that is reported to the user. Its result goes to PlayMoves, or to
 * MoveErrorMessage when ok is false. Writers and parser share one letter table, so for faces 1 to
 * 6 the printed moves read back unchanged.
 */
#include "model/move.h"

#include "model/cube.h"
#include "model/text.h"

std::string MoveText(const Move& m) {
  std::string s(1, static_cast<char>('0' + m.face));
  if (!m.dir) s += '\'';
  return s;
}

std::string FormatMoves(const MoveList& moves) {
  std::string out;
  for (const Move& m : moves) {
    if (!out.empty()) out += ' ';
    out += MoveText(m);
  }
  return out;
}

namespace {
// Indexed by face number; face 0 stands for "no face".
constexpr char kLetters[] = "?DFRBLU";
}  // namespace

char FaceLetter(int face) {
  return face >= 1 && face <= 6 ? kLetters[face] : '?';
}

int LetterFace(char letter) {
  for (int face = 1; face <= 6; ++face) {
    if (kLetters[face] == letter) return face;
  }
  return 0;
}

std::string MoveLetterText(const Move& m) {
  std::string s(1, FaceLetter(m.face));
  if (!m.dir) s += '\'';
  return s;
}

std::string FormatMovesLetters(const MoveList& moves) {
  std::string out;
  for (const Move& m : moves) {
    if (!out.empty()) out += ' ';
    out += MoveLetterText(m);
  }
  return out;
}

namespace {

bool IsDigitFace(char c) {
  return c >= '1' && c <= '6';
}

bool StartsMove(char c) {
  return IsDigitFace(c) || LetterFace(c) != 0;
}

// Bytes of a prime at text[i] (' or the typographic ’), or 0.
std::size_t PrimeLength(std::string_view text, std::size_t i) {
  // A face that ends the text leaves i equal to the size, where text[i] must not be read.
  if (i >= text.size()) return 0;
  if (text[i] == '\'') return 1;
  if (text.substr(i).starts_with("\xE2\x80\x99")) return 3;
  return 0;
}

}  // namespace

ParseResult ParseMoves(std::string_view text) {
  ParseResult result;
  std::size_t i = 0;
  int position = 1;  // of text[i], in characters
  const auto fail = [&](std::size_t start, int startPosition, std::size_t end) {
    result.ok = false;
    result.badToken = std::string(text.substr(start, end - start));
    result.badPosition = startPosition;
    result.moves.clear();
    return result;
  };
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      ++position;
      continue;
    }
    const std::size_t start = i;
    const int startPosition = position;
    const char c = text[i];
    if (IsDigitFace(c)) {
      ++i;
      ++position;
      const std::size_t prime = PrimeLength(text, i);
      if (prime != 0) {
        i += prime;
        // One character even when the prime takes three bytes: in "3’ x" the x is at byte index 5
        // but position 4.
        ++position;
      }
      result.moves.push_back(Move{c - '0', prime == 0});
    } else if (const int face = LetterFace(c); face != 0) {
      ++i;
      ++position;
      bool half = false;
      std::size_t prime = 0;
      if (i < text.size() && text[i] == '2') {
        half = true;
        ++i;
        ++position;
        prime = PrimeLength(text, i);
      } else {
        prime = PrimeLength(text, i);
      }
      if (prime != 0) {
        i += prime;
        ++position;
      }
      // "R'2" means a half turn in some notations and R' then face 2 in ours.
      if (!half && prime != 0 && i < text.size() && text[i] == '2') return fail(start, startPosition, i + 1);
      const Move move{face, prime == 0};
      result.moves.push_back(move);
      // A half turn is the same quarter turn stored twice, so "R2'" gives face 3 with dir false,
      // two times.
      if (half) result.moves.push_back(move);
    } else {
      std::size_t end = i;
      // Whole characters are taken, so a valid UTF-8 letter is not cut in the message. "Rx7U"
      // fails at x and stops before U: badToken is "x7", badPosition 2.
      while (end < text.size() && !IsBlank(text[end]) && (end == i || !StartsMove(text[end]))) {
        end += CharLength(text, end);
      }
      return fail(start, startPosition, end);
    }
  }
  return result;
}

Message MoveErrorMessage(const ParseResult& result) {
  return Message::Of(MessageId::kBadMove,
                     {Message::Value(result.badToken), Message::Value(std::to_string(result.badPosition))});
}

// Turns the caller's cube in place, in list order. A failed parse leaves an empty list, which
// changes nothing.
void PlayMoves(CCube& cube, const MoveList& moves) {
  for (const Move& m : moves) cube.TurnFace(m.face, m.dir);
}
