#pragma once

// Text as the readers of outside input take it, byte by byte: moves, facelet strings,
// cube files and batch lines all agree on what a blank is and where a character ends.

#include <cstddef>
#include <string_view>
#include <vector>

// A blank as the C locale's isspace has it, whatever the locale: space, tab, line
// feed, vertical tab, form feed, carriage return.
constexpr bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A byte inside a UTF-8 character, after its first.
constexpr bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the UTF-8 character that starts at text[i] (i < text.size()): its lead
// and as many continuation bytes as the lead announces and the text has. A broken
// sequence ends early, so that a blank after it stays a blank; a continuation byte
// with no lead before it, or an invalid lead, is a character of one byte.
constexpr std::size_t CharLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t want = 1;
  if (lead >= 0xC0 && lead < 0xE0) want = 2;
  if (lead >= 0xE0 && lead < 0xF0) want = 3;
  if (lead >= 0xF0 && lead < 0xF8) want = 4;
  std::size_t n = 1;
  while (n < want && i + n < text.size() && IsContinuation(text[i + n])) ++n;
  return n;
}

// Splits text into its lines, by line feeds alone; a final line break ends the last
// one.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.ends_with('\n')) text.remove_suffix(1);
  while (true) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}
