/*
 * Builds log records, keeps them in order and turns them into text. The static makers set the
 * fields that a kind needs, CMoveLog stores the records under one mutex, and the renderer picks
 * prefix and layout by kind. A line of moves grows in place: an open record is added, AddMove
 * extends it turn by turn, and CloseLine lets the renderer end it with a line break. Both work on
 * the last record whatever its kind, so no other record may be added in between.
 */
#include "run/move_log.h"

#include <cstdint>
#include <utility>

#include "model/user_text.h"

namespace {

// Gives the source text only; RenderLogRecord passes it to say, which decides whether it is
// translated.
const char* NoteText(LogNote note) {
  switch (note) {
    case LogNote::kInitialised: return USER_TEXT_NOOP("log", "Инициализирован.");
    case LogNote::kLoaded: return USER_TEXT_NOOP("log", "Файл загружен.");
    case LogNote::kShuffled: return USER_TEXT_NOOP("log", "Перемешан.");
    case LogNote::kPainted: return USER_TEXT_NOOP("log", "Раскрашен.");
    case LogNote::kPasted: return USER_TEXT_NOOP("log", "Строка вставлена.");
    case LogNote::kUndone: return USER_TEXT_NOOP("log", "Отменено.");
    case LogNote::kRedone: return USER_TEXT_NOOP("log", "Возвращено.");
    case LogNote::kStopped: return USER_TEXT_NOOP("log", "Остановлено.");
    case LogNote::kKeptDamaged: return USER_TEXT_NOOP("log", "Сохранённый кубик повреждён и отложен.");
    case LogNote::kPracticeCase: return USER_TEXT_NOOP("log", "Случай для тренировки.");
  }
  return "";
}

void AppendMoves(std::string& text, const std::vector<Move>& moves, LogNotation notation) {
  for (const Move& move : moves) {
    // Also keeps '0' + face within one digit: face 3 gives '3'.
    if (move.face < 1 || move.face > 6) continue;
    text += notation == LogNotation::kLetters ? FaceLetter(move.face) : static_cast<char>('0' + move.face);
    // A true dir is the bare face, a false one adds the prime: {3, false} then {6, true} gives "3'
    // 6 ".
    text += move.dir ? " " : "' ";
  }
}

}  // namespace

LogRecord LogRecord::Note(LogNote note) {
  return {.kind = Kind::kNote, .note = note, .moves = {}};
}
LogRecord LogRecord::Header(int automaton) {
  return {.kind = Kind::kHeader, .number = automaton, .moves = {}};
}
LogRecord LogRecord::Step(int number) {
  // Left open, so that a rendering made while the moves are still played has no line break yet.
  return {.kind = Kind::kStep, .number = number, .moves = {}, .closed = false};
}
LogRecord LogRecord::Typed() {
  return {.kind = Kind::kTyped, .moves = {}, .closed = false};
}
LogRecord LogRecord::ByHand(const Move& move) {
  return {.kind = Kind::kByHand, .moves = {move}};
}
LogRecord LogRecord::Learned(std::vector<Move> moves) {
  return {.kind = Kind::kLearned, .moves = std::move(moves)};
}
LogRecord LogRecord::Followed(std::vector<Move> moves, std::vector<std::size_t> repaints) {
  return {.kind = Kind::kFollowed, .moves = std::move(moves), .repaints = std::move(repaints)};
}
LogRecord LogRecord::Total(int turns) {
  return {.kind = Kind::kTotal, .number = turns, .moves = {}};
}

std::string RenderLogRecord(const LogRecord& record, LogNotation notation, LogWords words) {
  // The log's own words in the program's language, or as the user's translator has them.
  const auto say = [words](const char* source) {
    return words == LogWords::kTranslated ? UserText("log", source) : std::string(source);
  };
  const std::string number = std::to_string(record.number);
  std::string text;
  switch (record.kind) {
    case LogRecord::Kind::kNote: return say(NoteText(record.note)) + "\r\n";
    case LogRecord::Kind::kHeader:
      return FillText(say(USER_TEXT_NOOP("log", "Автомат #%1:")), {number}) + "\r\n";
    case LogRecord::Kind::kTotal:
      return FillText(say(USER_TEXT_NOOP("log", "Было произведено: %1 поворот(ов).")), {number}) + "\r\n";
    // Kinds that break here, unlike those that return, share the tail below, which appends the
    // moves and the line end.
    case LogRecord::Kind::kStep: text = FillText(say(USER_TEXT_NOOP("log", "Шаг %1: ")), {number}); break;
    case LogRecord::Kind::kByHand: text = say(USER_TEXT_NOOP("log", "Вручную: ")); break;
    case LogRecord::Kind::kTyped: text = say(USER_TEXT_NOOP("log", "Ходы: ")); break;
    case LogRecord::Kind::kLearned: text = say(USER_TEXT_NOOP("log", "Обучение: ")); break;
    case LogRecord::Kind::kFollowed: {
      // The turns in order, with a word where the cube was repainted between them.
      text = say(USER_TEXT_NOOP("log", "Свой кубик: "));
      std::size_t next = 0;
      // Since next survives between calls, each repaint is written once; this relies on repaints
      // being in ascending order. With two moves and repaints {0, 2}, the word comes before the
      // first move and again after the last.
      const auto repaintsUpTo = [&](std::size_t turns) {
        for (; next < record.repaints.size() && record.repaints[next] <= turns; ++next)
          text += say(USER_TEXT_NOOP("log", "(перекрашен) "));
      };
      for (std::size_t i = 0; i < record.moves.size(); ++i) {
        repaintsUpTo(i);
        // The index counts a move even if AppendMoves skips it, so the repaint counts stay
        // aligned.
        AppendMoves(text, {record.moves[i]}, notation);
      }
      // Writes the repaints left over, made after the last move.
      repaintsUpTo(SIZE_MAX);
      if (record.closed) text += "\r\n";
      return text;
    }
  }
  AppendMoves(text, record.moves, notation);
  if (record.closed) text += "\r\n";
  return text;
}

std::string RenderLog(const std::vector<LogRecord>& records, LogNotation notation, LogWords words) {
  std::string text;
  for (const LogRecord& record : records) text += RenderLogRecord(record, notation, words);
  return text;
}

void CMoveLog::Clear() {
  std::lock_guard lock(m_mutex);
  m_records.clear();
}

void CMoveLog::Add(const LogRecord& record) {
  std::lock_guard lock(m_mutex);
  m_records.push_back(record);
}

LogRecord CMoveLog::AddMove(const Move& move) {
  std::lock_guard lock(m_mutex);
  // back() on an empty vector is undefined, so an empty log gives a default record that is not
  // stored.
  if (m_records.empty()) return {};
  m_records.back().moves.push_back(move);
  // Copied while the lock is held, so the caller's record does not change with later moves.
  return m_records.back();
}

LogRecord CMoveLog::CloseLine() {
  std::lock_guard lock(m_mutex);
  if (m_records.empty()) return {};
  m_records.back().closed = true;
  return m_records.back();
}

std::vector<LogRecord> CMoveLog::Records() const {
  std::lock_guard lock(m_mutex);
  return m_records;
}

std::string CMoveLog::Text(LogNotation notation) const {
  std::lock_guard lock(m_mutex);
  // RenderLog takes no lock itself, so calling it under the mutex cannot deadlock. The words stay
  // at their default, untranslated.
  return RenderLog(m_records, notation);
}
