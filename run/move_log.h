#pragma once

// The move log as records: what happened, not how it reads. One renderer turns the
// records into the log's text, in the face digits that the log has always written or
// in letters; the window's panel and the command-line tool both show that text.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "model/move.h"

// The one-line notes of the log.
enum class LogNote {
  kInitialised,  // New
  kLoaded,       // a cube file opened
  kShuffled,     // a shuffle played all its turns
  kPainted,      // the colour editor's cube taken
  kPasted,       // a pasted facelet string taken
  kUndone,
  kRedone,
  kStopped,      // a typed sequence ended early
  kKeptDamaged,  // the cube kept from the last session could not be read: set aside
  kPracticeCase, // a case for practising a stage put on the cube
};

struct LogRecord {
  enum class Kind {
    kNote,
    kHeader,    // "Автомат #n:", n = the solver's stage + 1
    kStep,      // "Шаг n: " and the moves of one formula
    kByHand,    // "Вручную: " and one turn
    kTyped,     // "Ходы: " and the moves the user typed
    kLearned,   // "Обучение: " and the turns of the plan that learn mode left played
    kFollowed,  // "Свой кубик: " and the turns the learner made on a cube in hand
    kTotal,     // "Было произведено: n поворот(ов)."
  };
  Kind kind = Kind::kNote;
  LogNote note = LogNote::kInitialised;  // kNote
  int number = 0;                        // kHeader, kStep, kTotal
  std::vector<Move> moves;               // kStep, kByHand, kTyped
  // A line of moves is written while they are played: it ends with its line break
  // once closed. The other kinds are whole lines from the start.
  bool closed = true;
  // kFollowed: where the learner repainted the cube, as counts of the moves before it.
  std::vector<std::size_t> repaints = {};

  static LogRecord Note(LogNote note);
  static LogRecord Header(int automaton);
  // An open line of moves, to be filled while they are played.
  static LogRecord Step(int number);
  static LogRecord Typed();
  static LogRecord ByHand(const Move& move);
  static LogRecord Total(int turns);
  static LogRecord Learned(std::vector<Move> moves);
  static LogRecord Followed(std::vector<Move> moves, std::vector<std::size_t> repaints);

  friend bool operator==(const LogRecord&, const LogRecord&) = default;
};

enum class LogNotation { kDigits, kLetters };

// The log's words: as the log has always written them (what the command-line tool
// prints, byte for byte), or through the program's translator (model/user_text.h),
// as the window shows them in the user's language.
enum class LogWords { kOriginal, kTranslated };

// The record as the log writes it: mixed case, lines ending in CR LF, each move
// followed by a blank ("Шаг 2: 3' 6 \r\n"). A move outside faces 1..6 writes nothing.
std::string RenderLogRecord(const LogRecord& record, LogNotation notation = LogNotation::kDigits,
                            LogWords words = LogWords::kOriginal);
std::string RenderLog(const std::vector<LogRecord>& records, LogNotation notation = LogNotation::kDigits,
                      LogWords words = LogWords::kOriginal);

// The records written since the last New. Safe to use from the window thread and a
// worker at once; it only keeps them, whoever writes says who else is told.
class CMoveLog {
 public:
  void Clear();
  // A new record at the end.
  void Add(const LogRecord& record);
  // One more move on the last record, an open line; returns the record as it now is.
  LogRecord AddMove(const Move& move);
  // Ends the last record's line; returns the record as it now is.
  LogRecord CloseLine();

  std::vector<LogRecord> Records() const;
  std::string Text(LogNotation notation = LogNotation::kDigits) const;

 private:
  mutable std::mutex m_mutex;
  std::vector<LogRecord> m_records;
};
