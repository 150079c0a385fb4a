// Facelet strings: an accepted string is exactly 54 face letters and blanks, formats
// back to its letters and gives the same cube again, also through the cube file; the
// verdict agrees with the reachability check and with the assembler; a refused
// string leaves the cube as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "model/cube.h"
#include "model/facelets.h"
#include "model/message.h"
#include "model/move.h"
#include "model/text.h"
#include "run/cube_file.h"
#include "run/facelets_input.h"
#include "solver/reachable.h"

namespace {

// The letters, when the text is nothing but face letters and blanks.
bool LettersOnly(std::string_view text, std::string& letters) {
  for (const char c : text) {
    if (IsBlank(c)) continue;
    if (LetterFace(c) == 0) return false;
    letters += c;
  }
  return true;
}

CCube Scrambled() {
  CCube cube;
  PlayMoves(cube, ParseMoves("R U2 F' L D B'").moves);
  return cube;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  static const CCube kBefore = Scrambled();
  CCube cube = kBefore;
  const FaceletsReading reading = ReadFacelets(text, cube);

  std::string letters;
  const bool wellFormed = LettersOnly(text, letters) && letters.size() == kFaceletCount;
  FUZZ_CHECK((reading.verdict != FaceletsVerdict::kMalformed) == wellFormed);
  if (!wellFormed) {
    FUZZ_CHECK(cube == kBefore);
    FUZZ_CHECK(!MessageText(reading.message).empty());
    return 0;
  }

  FUZZ_CHECK(FormatFacelets(cube) == letters);
  CCube again = kBefore;
  FUZZ_CHECK(ParseFacelets(FormatFacelets(cube), again).error == FaceletsParse::Error::kNone);
  FUZZ_CHECK(again == cube);
  // Letters give codes 0..5 only, so the cube file always holds the cube.
  CCube fromFile = kBefore;
  FUZZ_CHECK(ParseCubeFile(CubeFileText(cube), fromFile) == LoadResult::kOk);
  FUZZ_CHECK(fromFile == cube);

  const bool reachable = CheckReachable(cube) == ReachRule::kReachable;
  FUZZ_CHECK((reading.verdict == FaceletsVerdict::kOk) == reachable);
  FUZZ_CHECK(reading.message.Empty() == reachable);
  fuzz::CheckAssembly(cube);
  return 0;
}
