// Blanks and UTF-8 characters as every reader of outside input takes them.
#include "model/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

// Every byte, against the C library in the C locale (the test program never sets
// another one).
TEST(Text, BlanksAreTheCLocalesSpaces) {
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    EXPECT_EQ(IsBlank(c), std::isspace(byte) != 0) << byte;
  }
}

TEST(Text, CharacterLengths) {
  const struct {
    const char* name;
    std::string text;
    std::size_t at;
    std::size_t length;
  } cases[] = {
      {"a letter", "R2", 0, 1},
      {"Cyrillic, two bytes", "\u0412U", 0, 2},
      {"a typographic prime, three bytes", "R\u2019", 1, 3},
      {"four bytes", "\U0001F600", 0, 4},
      {"a lead cut short by the end", "U\xE2\x80", 1, 2},
      {"a lead cut short by a letter", "\xE2U", 0, 1},
      {"a lead cut short by a blank", "\xD0 U", 0, 1},
      {"a continuation with no lead", "U\x80\x80", 1, 1},
      {"a continuation after a whole character", "\u0412\x80", 0, 2},
      {"an invalid lead", "\xF8\x80\x80", 0, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(CharLength(c.text, c.at), c.length) << c.name;
}
