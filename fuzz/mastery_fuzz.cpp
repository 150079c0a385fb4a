// The mastery record's text: whatever the bytes, every case read is one of the
// method's with numbers that agree with each other, what is read writes out and reads
// back whole and the same, and a text read whole has no line that was dropped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "learn/mastery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  const learn::MasteryRead read = learn::ParseMastery(bytes);
  if (bytes.size() > learn::kMasteryReadLimit) {
    FUZZ_CHECK(!read.whole && read.mastery.cases.empty());
    return 0;
  }

  for (const auto& [key, record] : read.mastery.cases) {
    FUZZ_CHECK(learn::FindMethodCase(key).has_value());
    FUZZ_CHECK(record.box >= learn::kFirstBox && record.box <= learn::kLastBox);
    FUZZ_CHECK(record.attempts >= 1 && record.clean <= record.attempts);
    FUZZ_CHECK(record.box - 1 <= record.clean);
    FUZZ_CHECK(record.best.has_value() == (record.clean > 0));
    if (record.best) FUZZ_CHECK(std::isfinite(*record.best) && *record.best >= 0.0);
    FUZZ_CHECK(learn::IsDay(record.day));
  }

  const std::string text = learn::MasteryText(read.mastery);
  const learn::MasteryRead again = learn::ParseMastery(text);
  FUZZ_CHECK(again.whole);
  FUZZ_CHECK(again.mastery == read.mastery);

  if (read.whole) {
    // The first line, a line a case, the last line: nothing else.
    std::size_t lines = 1;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) lines += bytes[i] == '\n' ? 1 : 0;
    FUZZ_CHECK(lines == read.mastery.cases.size() + 2);
  }
  return 0;
}
