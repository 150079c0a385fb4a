#pragma once

// What the learner has mastered: for each case of the method, how often it was
// practised, how often it came out without a hint, the best time and the last day,
// and a box of five (the Leitner way): a success without a hint moves the case one
// box up, a hint or a failure puts it back in the first. The weakest case is the one
// to practise next. The caller gives the day, so that nothing here reads a clock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learn/explain.h"
#include "learn/lesson.h"
#include "model/cube.h"

namespace learn {

inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 5;

// A case as the record knows it: the stage and the letters of its formula, which stay
// the same when the formula table is reordered.
struct CaseKey {
  int stage = 0;
  std::string letters;  // "R U R'"
  friend auto operator<=>(const CaseKey&, const CaseKey&) = default;
};

CaseKey KeyOf(const MethodCase& methodCase);
// The case of the method with that key; none for any other key.
std::optional<MethodCase> FindMethodCase(const CaseKey& key);

struct CaseRecord {
  int attempts = 0;
  int clean = 0;               // successes without a hint
  std::optional<double> best;  // seconds: the fastest success without a hint
  std::string day;             // the last day practised, yyyy-mm-dd; empty: never
  int box = kFirstBox;
  friend bool operator==(const CaseRecord&, const CaseRecord&) = default;
};

struct Mastery {
  std::map<CaseKey, CaseRecord> cases;  // the cases practised; any other is a fresh record
  // The case's record: a fresh one (box 1, no day) for a case never practised.
  CaseRecord Of(const CaseKey& key) const;
  friend bool operator==(const Mastery&, const Mastery&) = default;
};

// The most attempts a record counts; more leave the numbers there.
inline constexpr int kMostAttempts = 1000000000;

// One attempt at the case of `formula` in `stage`, finished on `day` (yyyy-mm-dd)
// after `seconds`: the box moves, the counts grow, a success without a hint may be
// the best time. The last day is the latest of the days given. False, and nothing
// recorded, for a formula that is no case of that stage, a day not of that form, a
// negative hint count or a time that is negative or not finite.
bool RecordAttempt(Mastery& mastery, int stage, const LessonFormula& formula, bool success, int hintsUsed,
                   double seconds, std::string_view day);

// A day of the calendar written yyyy-mm-dd.
bool IsDay(std::string_view text);

// The record as a text file: a first line with the form's version, one line a case
// practised, "end". A line reads
//   stage box attempts clean best day letters
// with best "-" when there is none: "1 3 7 4 12.5 2026-12-18 R U R'".
inline constexpr std::size_t kMasteryReadLimit = 1 << 16;
std::string MasteryText(const Mastery& mastery);

struct MasteryRead {
  Mastery mastery;     // every good line
  bool whole = false;  // the text as MasteryText writes it: nothing dropped, nothing missing
};
// The record in text. Each line stands alone: a damaged line (its numbers out of
// range or at odds, no case of the method, a second line of a case) is dropped and
// the others are kept. A text without the first line (another program's, a newer
// form) or longer than the limit gives nothing. A text without its last line (cut
// short), or with anything after it, keeps its good lines; whole is then false.
MasteryRead ParseMastery(std::string_view text);

// The case to practise: of the cases that can open their stage (MethodCase::opens),
// of `stage` only when it is 0..6, the one in the lowest box, of those the one
// practised longest ago (never counts as the longest), of those the first in the
// lesson. None when there is no such case.
// With the method as it is every case can open its stage, so every case can be
// picked: the lesson's cases that share a formula within a stage are one case (the
// first and fourth of the bottom corners; the right insert and taking out a middle
// edge that stands wrong; the top edges' exchange played once or three times), and
// the dot of the top cross is the corner case followed by the line case, which opens
// on its own.
std::optional<MethodCase> WeakestCase(const Mastery& mastery, int stage = -1);

// A cube on which the lesson's next step is the case: its stage's earlier stages are
// done and the lesson of the cube's plan opens with that formula. Made from `seed`
// and the seeds after it, a bounded number; the same for the same seed. None for a
// case that does not open its stage or was not met within the bound. Each seed tried
// plans two assemblies; the rarest case takes some twenty seeds on average.
std::optional<CCube> MakeCaseOf(const MethodCase& methodCase, std::uint64_t seed);

// One row of the table of what is mastered.
struct MasteryRow {
  int stage = 0;
  std::string name;     // the formula's name, said through the translator
  std::string letters;  // the formula's letters
  bool opens = false;   // as MethodCase::opens: it can be practised on its own
  CaseRecord record;
};
// Every case of the method in the lesson's order, with its record.
std::vector<MasteryRow> MasteryRows(const Mastery& mastery, TextTranslator tr = nullptr);

}  // namespace learn
