// The record keeps only what it was told: the box follows from the outcomes in
// order, and the file holds each case on a line of its own, so that one damaged line
// costs that case and no other.
#include "learn/mastery.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "learn/practice.h"
#include "model/text.h"
#include "learn/words.h"
#include "solver/plan.h"

namespace learn {

namespace {

// The first line: the program's, and the form's version.
constexpr std::string_view kHead = "mirvalda mastery 1";
// The last line: a file cut short at a line's end lacks it.
constexpr std::string_view kEnd = "end";
// A time longer than this (over a hundred days) is kept as this, so that what is
// written reads back.
constexpr double kMostSeconds = 1e7;
// Seeds tried for a case: the rarest case opens its stage in about one cube of
// twenty, so that this many miss it about once in a million.
constexpr int kCaseTries = 300;

// The first word of text, up to a single blank, taken off it.
std::string_view TakeWord(std::string_view& text) {
  const std::size_t end = text.find(' ');
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return word;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<int> Count(std::string_view word, int most) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), IsDigit) || word.size() > 10)
    return std::nullopt;
  long long n = 0;
  std::from_chars(word.data(), word.data() + word.size(), n);
  if (n > most) return std::nullopt;
  return static_cast<int>(n);
}

// Seconds as the writer writes them: digits first (no sign, no "inf" or "nan").
std::optional<double> Seconds(std::string_view word) {
  if (word.empty() || !IsDigit(word[0])) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
      value > kMostSeconds)
    return std::nullopt;
  return value;
}

std::string SecondsText(double seconds) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

int DaysIn(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// One line of the file: the case and its record, or none for a damaged line.
std::optional<std::pair<CaseKey, CaseRecord>> ParseLine(std::string_view line) {
  std::pair<CaseKey, CaseRecord> out;
  CaseKey& key = out.first;
  CaseRecord& record = out.second;
  const std::optional<int> stage = Count(TakeWord(line), 6);
  const std::optional<int> box = Count(TakeWord(line), kLastBox);
  const std::optional<int> attempts = Count(TakeWord(line), kMostAttempts);
  const std::optional<int> clean = Count(TakeWord(line), kMostAttempts);
  const std::string_view best = TakeWord(line);
  const std::string_view day = TakeWord(line);
  if (!stage || !box || !attempts || !clean || *box < kFirstBox || *attempts < 1 || *clean > *attempts)
    return {};
  // Each box above the first took a success without a hint, and such a success has a time.
  if (*box - 1 > *clean || (best == "-") != (*clean == 0) || !IsDay(day)) return {};
  if (best != "-") {
    record.best = Seconds(best);
    if (!record.best) return {};
  }
  key = CaseKey{*stage, std::string(line)};
  if (!FindMethodCase(key)) return {};
  record.attempts = *attempts;
  record.clean = *clean;
  record.box = *box;
  record.day = std::string(day);
  return out;
}

}  // namespace

CaseKey KeyOf(const MethodCase& methodCase) {
  return CaseKey{methodCase.stage, methodCase.formula != nullptr ? methodCase.formula->letters : ""};
}

std::optional<MethodCase> FindMethodCase(const CaseKey& key) {
  for (const MethodCase& each : MethodCases())
    if (each.stage == key.stage && key.letters == each.formula->letters) return each;
  return std::nullopt;
}

CaseRecord Mastery::Of(const CaseKey& key) const {
  const auto found = cases.find(key);
  return found != cases.end() ? found->second : CaseRecord{};
}

bool IsDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(text[i])) return false;
  const auto number = [text](std::size_t at, std::size_t length) {
    int n = 0;
    for (std::size_t i = at; i < at + length; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month);
}

bool RecordAttempt(Mastery& mastery, int stage, const LessonFormula& formula, bool success, int hintsUsed,
                   double seconds, std::string_view day) {
  const CaseKey key{stage, formula.letters};
  if (!FindMethodCase(key) || !IsDay(day) || hintsUsed < 0 || !std::isfinite(seconds) || seconds < 0.0)
    return false;
  CaseRecord& record = mastery.cases[key];
  record.attempts = std::min(record.attempts + 1, kMostAttempts);
  if (record.day < day) record.day = std::string(day);
  if (success && hintsUsed == 0) {
    record.clean = std::min(record.clean + 1, kMostAttempts);
    record.box = std::min(record.box + 1, kLastBox);
    const double time = std::min(seconds, kMostSeconds);
    if (!record.best || time < *record.best) record.best = time;
  } else {
    record.box = kFirstBox;
  }
  return true;
}

std::string MasteryText(const Mastery& mastery) {
  std::string text(kHead);
  text += '\n';
  for (const auto& [key, record] : mastery.cases) {
    text += std::to_string(key.stage) + ' ' + std::to_string(record.box) + ' ' +
            std::to_string(record.attempts) + ' ' + std::to_string(record.clean) + ' ' +
            (record.best ? SecondsText(*record.best) : "-") + ' ' + record.day + ' ' + key.letters + '\n';
  }
  text += kEnd;
  text += '\n';
  return text;
}

MasteryRead ParseMastery(std::string_view text) {
  MasteryRead read;
  if (text.size() > kMasteryReadLimit) return read;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines[0] != kHead) return read;
  read.whole = true;
  bool ended = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (ended) {
      read.whole = false;
      break;
    }
    if (lines[i] == kEnd) {
      ended = true;
      continue;
    }
    std::optional<std::pair<CaseKey, CaseRecord>> line = ParseLine(lines[i]);
    // A second line of one case is as damaged as the first may be: the first stays.
    if (!line || !read.mastery.cases.insert(std::move(*line)).second) read.whole = false;
  }
  read.whole = read.whole && ended;
  return read;
}

std::optional<MethodCase> WeakestCase(const Mastery& mastery, int stage) {
  std::optional<MethodCase> weakest;
  CaseRecord weakestRecord;
  for (const MethodCase& each : MethodCases()) {
    if (!each.opens || (stage >= 0 && stage <= 6 && each.stage != stage)) continue;
    const CaseRecord record = mastery.Of(KeyOf(each));
    // No day sorts before every day: never practised is the longest ago.
    if (!weakest || record.box < weakestRecord.box ||
        (record.box == weakestRecord.box && record.day < weakestRecord.day)) {
      weakest = each;
      weakestRecord = record;
    }
  }
  return weakest;
}

std::optional<CCube> MakeCaseOf(const MethodCase& methodCase, std::uint64_t seed) {
  if (!methodCase.opens || methodCase.formula == nullptr) return std::nullopt;
  const std::string_view letters = methodCase.formula->letters;
  for (int t = 0; t < kCaseTries; ++t) {
    const std::optional<CCube> cube = MakeCase(methodCase.stage, seed + static_cast<std::uint64_t>(t));
    if (!cube) return std::nullopt;
    const Lesson lesson = MakeLesson(PlanSolution(*cube));
    if (lesson.steps.empty()) continue;
    const LessonStep& first = lesson.steps.front();
    if (first.stage == methodCase.stage && first.formula != nullptr && first.formula->letters == letters)
      return cube;
  }
  return std::nullopt;
}

std::vector<MasteryRow> MasteryRows(const Mastery& mastery, TextTranslator tr) {
  std::vector<MasteryRow> rows;
  for (const MethodCase& each : MethodCases()) {
    MasteryRow row;
    row.stage = each.stage;
    row.name = Say(tr, "LessonFormula", each.formula->name);
    row.letters = each.formula->letters;
    row.opens = each.opens;
    row.record = mastery.Of(KeyOf(each));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace learn
