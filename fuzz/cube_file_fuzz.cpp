// The cube file reader: what it accepts is exactly 162 digits 0..5 and white space
// after them, round-trips through the writer and is judged fairly by the assembler;
// what it refuses leaves the cube as it was and says why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "model/cube.h"
#include "model/message.h"
#include "model/move.h"
#include "model/text.h"
#include "run/cube_file.h"

namespace {

bool IsCode(char c) {
  return c >= '0' && c <= '5';
}

// The rule as the README states it, written out plainly.
bool Acceptable(std::string_view bytes) {
  if (bytes.size() < kCubeFileSize || bytes.size() > kCubeFileReadLimit) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i < kCubeFileSize ? !IsCode(bytes[i]) : !IsBlank(bytes[i])) return false;
  }
  return true;
}

// Not solved, so that a refused file that wrote some sides would show.
CCube Scrambled() {
  CCube cube;
  PlayMoves(cube, ParseMoves("2 6' 3 1 5'").moves);
  return cube;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  static const CCube kBefore = Scrambled();
  CCube cube = kBefore;
  Message why;
  const LoadResult result = ParseCubeFile(bytes, cube, &why);

  FUZZ_CHECK((result == LoadResult::kOk) == Acceptable(bytes));
  if (result != LoadResult::kOk) {
    FUZZ_CHECK(cube == kBefore);
    FUZZ_CHECK(!MessageText(why).empty());
    // Opening and reading belong to LoadCubeFile; bytes in hand never fail so.
    FUZZ_CHECK(result != LoadResult::kCannotOpen && result != LoadResult::kNotAFile &&
               result != LoadResult::kReadError);
    FUZZ_CHECK((result == LoadResult::kEmpty) == bytes.empty());
    if (result == LoadResult::kTooShort) {
      // Only codes, fewer than 162, then only white space.
      std::size_t codes = 0;
      while (codes < bytes.size() && IsCode(bytes[codes])) ++codes;
      FUZZ_CHECK(codes < kCubeFileSize);
      for (std::size_t i = codes; i < bytes.size(); ++i) FUZZ_CHECK(IsBlank(bytes[i]));
    }
    return 0;
  }

  FUZZ_CHECK(why.Empty());
  const std::string text = CubeFileText(cube);
  FUZZ_CHECK(text == bytes.substr(0, kCubeFileSize));
  CCube again = kBefore;
  FUZZ_CHECK(ParseCubeFile(text, again) == LoadResult::kOk);
  FUZZ_CHECK(again == cube);

  fuzz::CheckAssembly(cube);
  return 0;
}
