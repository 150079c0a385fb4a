/*
 * Rewrites face digits as letters in a copy of the log, line by line: IsStepLine picks the lines
 * that hold moves and ConvertStepLine changes their tokens. Each change swaps one byte for one
 * byte, so offsets found earlier stay valid.
 */
#include "run/log_letters.h"

#include <algorithm>
#include <string_view>

#include "model/move.h"

namespace {

// Lines of moves: the solver's steps, turns by hand and typed sequences.
bool IsStepLine(std::string_view line) {
  for (const char* start : {"Шаг ", "ШАГ ", "Вручную: ", "ВРУЧНУЮ: ", "Ходы: ", "ХОДЫ: "}) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

// Converts the move tokens of line [begin, end) of text in place.
void ConvertStepLine(std::string& text, std::size_t begin, std::size_t end) {
  // Starting after the colon leaves the step's own number alone.
  const std::size_t colon = text.find(": ", begin);
  if (colon == std::string::npos || colon >= end) return;
  std::size_t i = colon + 2;
  while (i < end) {
    // On the last token find_first_of may return npos or a place in a later line; min holds it to
    // this line.
    const std::size_t tokenEnd = std::min(text.find_first_of(" \r", i), end);
    const std::size_t length = tokenEnd - i;
    const bool digit = text[i] >= '1' && text[i] <= '6';
    if (digit && (length == 1 || (length == 2 && text[i + 1] == '\''))) text[i] = FaceLetter(text[i] - '0');
    i = tokenEnd + 1;
  }
}

}  // namespace

std::string LogToLetters(const std::string& log) {
  std::string text = log;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (IsStepLine(std::string_view(text).substr(begin, end - begin))) ConvertStepLine(text, begin, end);
    begin = end + 1;
  }
  return text;
}

// The unfinished line is put in front so that its start can be recognised, then cut off again:
// after "Шаг 1: 2" the piece "' 6 " becomes "' U ".
std::string LogPieceToLetters(const std::string& lineSoFar, const std::string& piece) {
  return LogToLetters(lineSoFar + piece).substr(lineSoFar.size());
}
