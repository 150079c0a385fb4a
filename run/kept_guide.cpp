/*
 * Writes a guide's session as keyed lines and reads that form back strictly. Both directions share
 * the head line, the end line and the phase table, and the order of the lines is fixed: the parser
 * finds each by its index and then checks its key. The small helpers return nothing for a
 * malformed value, and ParseKeptGuide passes that on, so the caller gets a complete guide or none
 * at all. A change to the written form therefore has to be made in both functions.
 */
#include "run/kept_guide.h"

#include <charconv>
#include <utility>

#include "model/text.h"
#include "run/cube_file.h"

namespace {

// The first line: the program's, and the form's version.
constexpr std::string_view kHead = "mirvalda guide 1";
// The last line: a file cut short anywhere lacks it.
constexpr std::string_view kEnd = "end";
// More turns than any learner makes in one session: a bound against damaged numbers.
constexpr std::size_t kMostTurns = 100000;

struct Named {
  KeptGuide::Phase phase;
  std::string_view name;
};
constexpr Named kPhases[] = {{KeptGuide::Phase::kHold, "hold"},
                             {KeptGuide::Phase::kTurn, "turn"},
                             {KeptGuide::Phase::kCheck, "check"},
                             {KeptGuide::Phase::kDone, "done"}};

std::string_view PhaseName(KeptGuide::Phase phase) {
  for (const Named& named : kPhases)
    if (named.phase == phase) return named.name;
  // Reached only by a phase that the table lacks; its name would then be empty, which the parser
  // refuses.
  return {};
}

// The value of the line "key value"; nothing when the line has another key.
std::optional<std::string_view> Value(std::string_view line, std::string_view key) {
  // The blank after the key is part of the test, so a longer key that merely begins with this one
  // does not match. The size is compared first to keep the index inside the line.
  if (!line.starts_with(key) || line.size() == key.size() || line[key.size()] != ' ') {
    if (line == key) return std::string_view();  // an empty list
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

// Words separated by single blanks; none for an empty text.
std::vector<std::string_view> Words(std::string_view text) {
  // Two blanks in a row give an empty word between them, which Moves and Number refuse.
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

std::optional<std::size_t> Number(std::string_view word) {
  std::size_t n = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
  // from_chars stops at the first character that is not a digit, so "12x" is caught by comparing
  // end with the word's end; a number too large for size_t comes back as an error.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || n > kMostTurns)
    return std::nullopt;
  return n;
}

// ParseCubeFile alone would accept white space after the digits; the exact size rules that out
// here.
std::optional<CCube> Cube(std::optional<std::string_view> value) {
  CCube cube;
  // The cube file's own 162 digits, and nothing after them.
  if (!value || value->size() != static_cast<std::size_t>(kCubeFileSize) ||
      ParseCubeFile(*value, cube) != LoadResult::kOk)
    return std::nullopt;
  return cube;
}

// Nothing means a missing key or a bad word, while an empty list is a valid line without turns.
// The word "3" becomes Move{3, true} and "3'" becomes Move{3, false}.
std::optional<std::vector<Move>> Moves(std::optional<std::string_view> value) {
  if (!value) return std::nullopt;
  std::vector<Move> moves;
  for (const std::string_view word : Words(*value)) {
    if (word.empty() || word.size() > 2 || word[0] < '1' || word[0] > '6') return std::nullopt;
    if (word.size() == 2 && word[1] != '\'') return std::nullopt;
    moves.push_back(Move{word[0] - '0', word.size() == 1});
  }
  if (moves.size() > kMostTurns) return std::nullopt;
  return moves;
}

}  // namespace

std::string KeptGuideText(const KeptGuide& guide) {
  std::string text(kHead);
  const bool follow = guide.mode == KeptGuide::Mode::kFollow;
  text += follow ? "\nmode follow" : "\nmode learn";
  text += "\nstart " + CubeFileText(guide.start);
  // A learn guide ends here with its marker; phase, turns and repaints are written only when
  // following along.
  if (!follow) return text + "\nmarker " + std::to_string(guide.marker) + '\n' + std::string(kEnd) + '\n';
  text += "\nphase ";
  text += PhaseName(guide.phase);
  text += "\nmade";
  for (const Move& move : guide.made) text += ' ' + MoveText(move);
  text += "\nrepaints";
  for (const std::size_t at : guide.repaints) text += ' ' + std::to_string(at);
  return text + "\nrepainted " + CubeFileText(guide.repainted) + '\n' + std::string(kEnd) + '\n';
}

std::optional<KeptGuide> ParseKeptGuide(std::string_view text) {
  if (text.size() > kKeptGuideReadLimit) return std::nullopt;
  std::vector<std::string_view> lines = SplitLines(text);
  // Five lines are the shortest valid form: head, mode, start, marker, end. Checking this first
  // makes lines[1] to lines[3] safe to index below.
  if (lines.size() < 5 || lines[0] != kHead || lines.back() != kEnd) return std::nullopt;
  lines.pop_back();
  KeptGuide guide;
  // A missing key leaves mode without a value, which equals neither word and so ends in the
  // refusal.
  const std::optional<std::string_view> mode = Value(lines[1], "mode");
  if (mode == "learn") {
    guide.mode = KeptGuide::Mode::kLearn;
  } else if (mode == "follow") {
    guide.mode = KeptGuide::Mode::kFollow;
  } else {
    return std::nullopt;
  }
  const std::optional<CCube> start = Cube(Value(lines[2], "start"));
  if (!start) return std::nullopt;
  guide.start = *start;
  // A learn guide's text has no repainted cube, so it keeps this one; the follow branch overwrites
  // it from its own line.
  guide.repainted = *start;

  if (guide.mode == KeptGuide::Mode::kLearn) {
    const std::optional<std::string_view> marker = Value(lines[3], "marker");
    const std::optional<std::size_t> n = marker ? Number(*marker) : std::nullopt;
    // Four, because the end line is already taken off.
    if (lines.size() != 4 || !n) return std::nullopt;
    guide.marker = static_cast<int>(*n);
    return guide;
  }

  // Head, mode, start, phase, made, repaints, repainted; the indices up to lines[6] rely on this
  // count.
  if (lines.size() != 7) return std::nullopt;
  const std::optional<std::string_view> phase = Value(lines[3], "phase");
  bool named = false;
  for (const Named& each : kPhases)
    if (phase == each.name) {
      guide.phase = each.phase;
      named = true;
    }
  if (!named) return std::nullopt;
  std::optional<std::vector<Move>> made = Moves(Value(lines[4], "made"));
  if (!made) return std::nullopt;
  guide.made = std::move(*made);
  const std::optional<std::string_view> repaints = Value(lines[5], "repaints");
  if (!repaints) return std::nullopt;
  // With five turns made, "2 2 5" is accepted, since equal neighbours are allowed; "3 2" goes
  // backwards and "6" lies past the last turn, so both are refused.
  for (const std::string_view word : Words(*repaints)) {
    const std::optional<std::size_t> at = Number(word);
    // In order, each after the turns made before it.
    if (!at || *at > guide.made.size() || (!guide.repaints.empty() && *at < guide.repaints.back()))
      return std::nullopt;
    guide.repaints.push_back(*at);
  }
  const std::optional<CCube> repainted = Cube(Value(lines[6], "repainted"));
  if (!repainted) return std::nullopt;
  guide.repainted = *repainted;
  return guide;
}
