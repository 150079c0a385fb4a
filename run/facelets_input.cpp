/*
 * Turns a facelet string into a cube plus a verdict and the message to show. ParseFacelets does
 * the reading, and its two errors return at once as malformed; only text that passes goes on to
 * the colour counts and then to UnreachableMessage, so the message tells of the earliest check
 * that failed. When that last check yields an empty message, the default verdict kOk stands.
 */
#include "run/facelets_input.h"

#include "model/cube.h"
#include "model/facelets.h"
#include "run/reach_message.h"

namespace {

// Cyrillic letters (U+0400..U+04FF) start with the bytes D0..D3 in UTF-8; several of
// them look just like the Latin face letters (В, С, Р...).
bool IsCyrillic(const std::string& character) {
  // Without the cast a signed char would hold 0xD0 as a negative number, and the range test could
  // never succeed.
  const auto lead = static_cast<unsigned char>(character[0]);
  return character.size() == 2 && lead >= 0xD0 && lead <= 0xD3;
}

}  // namespace

FaceletsReading ReadFacelets(std::string_view text, CCube& cube) {
  const FaceletsParse parsed = ParseFacelets(text, cube);
  FaceletsReading reading;
  switch (parsed.error) {
    case FaceletsParse::Error::kLength:
      reading.verdict = FaceletsVerdict::kMalformed;
      reading.message =
          Message::Of(MessageId::kFaceletsLength, {Message::Value(std::to_string(parsed.length))});
      return reading;
    case FaceletsParse::Error::kLetter:
      reading.verdict = FaceletsVerdict::kMalformed;
      reading.message = Message::Of(
          MessageId::kFaceletsStray,
          {Message::Value(parsed.character), Message::Value(std::to_string(parsed.position)),
           IsCyrillic(parsed.character) ? Message::Of(MessageId::kFaceletsCyrillic) : Message::Value("")});
      return reading;
    case FaceletsParse::Error::kNone: break;
  }

  bool countsRight = true;
  for (const int count : parsed.counts) countsRight = countsRight && count == 9;
  if (!countsRight) {
    reading.verdict = FaceletsVerdict::kUnsolvable;
    // The order must match the indices of parsed.counts, since k picks both the letter and its
    // number.
    constexpr const char* kLetters[6] = {"U", "R", "F", "D", "L", "B"};
    std::string counts;
    for (int k = 0; k < 6; ++k) {
      counts += std::string(k == 0 ? "" : ", ") + kLetters[k] + " — " + std::to_string(parsed.counts[k]);
    }
    reading.message = Message::Of(MessageId::kFaceletsCounts, {Message::Value(counts)});
    return reading;
  }
  reading.message = UnreachableMessage(cube);
  if (!reading.message.Empty()) reading.verdict = FaceletsVerdict::kUnsolvable;
  return reading;
}
