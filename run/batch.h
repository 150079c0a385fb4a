#pragma once

// Assembling many cubes, one per line of text, on several threads: the answers come
// out in the order of the lines, and as soon as the lines before them are answered.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/message.h"

// The longest line taken; a longer one is answered as an error without being kept.
inline constexpr std::size_t kBatchLineLimit = 65536;

enum class BatchOutcome {
  kSolved,    // assembled
  kUnsolved,  // unreachable, or not assembled
  kError,     // the line is not a cube
};

struct BatchAnswer {
  std::string text;  // without a line end; an error line's reason in Russian
  BatchOutcome outcome = BatchOutcome::kError;
  Message why = {};  // kError: why the line holds no cube
};

// What a line holds, told apart as follows (blanks at both ends aside):
//   only digits, 162 of them or any digit that is not a face 1..6: a cube file's
//   digits, read by the cube file's rules;
//   only face letters U R F D L B and blanks, 54 letters: a facelet string;
//   anything else: moves in either notation from the solved cube.
// The answer is "turns=T steps=A,B,C,D solved=yes|no" (A..D the steps of the stage
// groups 0, 1, 2 and 3..6), "unreachable=RULE" for a cube that turns cannot produce,
// or "error: line N: WHY" for a line that is not a cube.
BatchAnswer AnswerBatchLine(std::string_view line, long number);

struct BatchLine {
  std::string text;      // without its line end
  bool tooLong = false;  // longer than kBatchLineLimit; text is then empty
};

// Reads lines from a file descriptor as they come, without waiting for more than one
// line, and never keeps more than kBatchLineLimit bytes of one.
class CBatchLineReader {
 public:
  explicit CBatchLineReader(int fd) : m_fd(fd) {}
  // The next line; false at the end of the input or on a read error.
  bool Next(BatchLine& line);
  // The system's error number of a failed read, else 0.
  int Error() const { return m_nError; }

 private:
  int m_fd;
  char m_buffer[65536];
  std::size_t m_nStart = 0;
  std::size_t m_nEnd = 0;
  bool m_bEnd = false;
  int m_nError = 0;
};

struct BatchSummary {
  long lines = 0;
  long unsolved = 0;  // unreachable or not assembled
  long errors = 0;    // lines that are not cubes
  bool writeFailed = false;
};

struct BatchIo {
  // The next line; false at the end.
  std::function<bool(BatchLine&)> next;
  // One answer with its line end; false when it could not be written, which stops
  // the batch.
  std::function<bool(std::string_view)> write;
  // Called whenever every answer ready so far has been written.
  std::function<bool()> flush;
  // The words of an error line's reason ("error: line N: " stays as scripts read it);
  // unset: in Russian, as the program writes them. Called where write is.
  std::function<std::string(const Message&)> say = {};
};

// Answers every line with `jobs` workers (1..kBatchJobsMost). The lines in flight, read
// but not yet written, are at most a fixed window, so memory stays bounded whatever
// the length of the input. next is called on the calling thread; write and flush on
// the workers, never two at once.
BatchSummary RunBatch(const BatchIo& io, int jobs);

// The lines in flight: this many per worker, and never more than the most.
inline constexpr int kBatchWindowPerJob = 64;
inline constexpr int kBatchWindowMost = 1024;
// The most workers RunBatch takes.
inline constexpr int kBatchJobsMost = 256;
