#include "run/batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "model/cube.h"
#include "model/facelets.h"
#include "model/move.h"
#include "model/text.h"
#include "run/cube_file.h"
#include "solver/assembly.h"
#include "solver/reachable.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsCubeFileLine(std::string_view text) {
  bool notAFace = false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    notAFace = notAFace || c == '0' || c > '6';
  }
  return text.size() == static_cast<std::size_t>(kCubeFileSize) || notAFace;
}

bool IsFaceletLine(std::string_view text) {
  int letters = 0;
  for (const char c : text) {
    if (IsBlank(c)) continue;
    if (LetterFace(c) == 0) return false;
    ++letters;
  }
  return letters == kFaceletCount;
}

// The length of the valid UTF-8 sequence at the start of text, 0 if there is none.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;  // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// A bad line's own bytes come back in its error line: control characters and bytes
// that are not UTF-8 are written as \xNN, so that they cannot act on the terminal.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (const std::size_t n = c >= 0x80 ? Utf8Length(text.substr(i)) : 0; n != 0) {
      // C1 controls (U+0080..U+009F) act on terminals too.
      if (!(n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    }
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
    ++i;
  }
  return out;
}

std::string ErrorLine(long number, const std::string& why) {
  return "error: line " + std::to_string(number) + ": " + Printable(why);
}

BatchAnswer Error(long number, Message why) {
  std::string text = ErrorLine(number, MessageText(why));
  return {std::move(text), BatchOutcome::kError, std::move(why)};
}

BatchAnswer TooLong(long number) {
  return Error(number,
               Message::Of(MessageId::kBatchLongLine, {Message::Value(std::to_string(kBatchLineLimit))}));
}

}  // namespace

BatchAnswer AnswerBatchLine(std::string_view line, long number) {
  const std::string_view text = Trimmed(line);
  if (text.empty()) return Error(number, Message::Of(MessageId::kBatchEmptyLine));

  CCube cube;
  if (IsCubeFileLine(text)) {
    Message why;
    if (ParseCubeFile(text, cube, &why) != LoadResult::kOk)
      return Error(number, Message::Of(MessageId::kBatchDigits, {std::move(why)}));
  } else if (IsFaceletLine(text)) {
    // Only face letters, 54 of them: the reading cannot fail.
    ParseFacelets(text, cube);
  } else {
    const ParseResult moves = ParseMoves(text);
    if (!moves.ok) return Error(number, MoveErrorMessage(moves));
    PlayMoves(cube, moves.moves);
  }

  const ReachRule rule = CheckReachable(cube);
  if (rule != ReachRule::kReachable)
    return {std::string("unreachable=") + ReachRuleName(rule), BatchOutcome::kUnsolved};

  const AssemblyResult result = RunAssembly(cube);
  const bool solved = result.finished && result.solved;
  std::string answer = "turns=" + std::to_string(result.turns) + " steps=";
  for (int g = 0; g < CStepBudget::kGroups; ++g) {
    if (g > 0) answer += ',';
    answer += std::to_string(result.groupSteps[g]);
  }
  answer += solved ? " solved=yes" : " solved=no";
  return {answer, solved ? BatchOutcome::kSolved : BatchOutcome::kUnsolved};
}

bool CBatchLineReader::Next(BatchLine& line) {
  line.text.clear();
  line.tooLong = false;
  bool any = false;  // a line has begun, even an empty one
  for (;;) {
    if (m_nStart == m_nEnd) {
      if (m_bEnd) return any;
      const ssize_t n = ::read(m_fd, m_buffer, sizeof m_buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) m_nError = errno;
        m_bEnd = true;
        return any;
      }
      m_nStart = 0;
      m_nEnd = static_cast<std::size_t>(n);
    }
    any = true;
    const char* begin = m_buffer + m_nStart;
    const char* newline = static_cast<const char*>(std::memchr(begin, '\n', m_nEnd - m_nStart));
    const std::size_t piece =
        newline != nullptr ? static_cast<std::size_t>(newline - begin) : m_nEnd - m_nStart;
    if (!line.tooLong) {
      if (line.text.size() + piece > kBatchLineLimit) {
        line.tooLong = true;
        line.text.clear();
        line.text.shrink_to_fit();
      } else {
        line.text.append(begin, piece);
      }
    }
    m_nStart += piece;
    if (newline != nullptr) {
      ++m_nStart;
      return true;
    }
  }
}

namespace {

// The lines in flight, in a ring of slots: line i lives in slot i % size from its
// reading until its answer is written. The caller's thread reads; the workers answer,
// and the worker that answers the line next due writes it out, with every answer
// after it that is ready, so that no thread has to be woken for each answer.
class CBatchRun {
 public:
  CBatchRun(const BatchIo& io, int jobs) : m_io(io), m_nJobs(std::clamp(jobs, 1, kBatchJobsMost)) {
    m_slots.resize(static_cast<std::size_t>(std::min(m_nJobs * kBatchWindowPerJob, kBatchWindowMost)));
  }

  BatchSummary Run() {
    {
      std::vector<std::jthread> workers;
      for (int i = 0; i < m_nJobs; ++i) workers.emplace_back([this] { Work(); });
      Read();
    }  // the workers have ended, and with them the writing
    return m_summary;
  }

 private:
  struct Slot {
    BatchLine line;
    long number = 0;
    BatchAnswer answer;
    bool answered = false;
  };

  Slot& SlotOf(long index) { return m_slots[static_cast<std::size_t>(index) % m_slots.size()]; }
  long Window() const { return static_cast<long>(m_slots.size()); }

  void Read() {
    BatchLine line;
    for (long number = 1; m_io.next(line); ++number) {
      std::unique_lock lock(m_mutex);
      if (m_nRead - m_nWritten == Window()) {
        m_bReaderWaiting = true;
        m_room.wait(lock, [this] { return m_bStopped || m_nRead - m_nWritten < Window(); });
        m_bReaderWaiting = false;
      }
      if (m_bStopped) break;
      Slot& slot = SlotOf(m_nRead);
      std::swap(slot.line, line);
      slot.number = number;
      slot.answered = false;
      ++m_nRead;
      m_work.notify_one();
    }
    std::lock_guard lock(m_mutex);
    m_bInputEnded = true;
    m_work.notify_all();
  }

  void Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_work.wait(lock, [this] { return m_bStopped || m_nTaken < m_nRead || m_bInputEnded; });
      if (m_bStopped || m_nTaken == m_nRead) return;  // the input has ended and all is taken
      const long index = m_nTaken++;
      Slot& slot = SlotOf(index);
      lock.unlock();
      // The slot is this worker's alone until it is marked answered.
      slot.answer = slot.line.tooLong ? TooLong(slot.number) : AnswerBatchLine(slot.line.text, slot.number);
      lock.lock();
      slot.answered = true;
      if (!m_bWriting && index == m_nWritten) WriteReady(lock);
    }
  }

  // Writes the answers that are due and ready, then flushes, until none is; one
  // worker at a time.
  void WriteReady(std::unique_lock<std::mutex>& lock) {
    m_bWriting = true;
    for (;;) {
      while (!m_bStopped && m_nWritten < m_nRead && SlotOf(m_nWritten).answered) {
        BatchAnswer answer = std::move(SlotOf(m_nWritten).answer);
        const long number = SlotOf(m_nWritten).number;
        ++m_nWritten;
        // Wake a reader that waits for room only once half the window is free.
        if (m_bReaderWaiting && m_nRead - m_nWritten <= Window() / 2) m_room.notify_one();
        lock.unlock();
        Count(answer.outcome);
        if (answer.outcome == BatchOutcome::kError && m_io.say)
          answer.text = ErrorLine(number, m_io.say(answer.why));
        answer.text += '\n';
        const bool written = m_io.write(answer.text);
        lock.lock();
        if (!written) Stop();
      }
      if (m_bStopped) break;
      // Everything ready so far is out: let it be seen before going back to work.
      lock.unlock();
      const bool flushed = m_io.flush();
      lock.lock();
      if (!flushed) Stop();
      if (m_bStopped || m_nWritten == m_nRead || !SlotOf(m_nWritten).answered) break;
    }
    m_bWriting = false;
  }

  void Count(BatchOutcome outcome) {
    ++m_summary.lines;
    if (outcome == BatchOutcome::kUnsolved) ++m_summary.unsolved;
    if (outcome == BatchOutcome::kError) ++m_summary.errors;
  }

  // With the lock held.
  void Stop() {
    m_summary.writeFailed = true;
    m_bStopped = true;
    m_work.notify_all();
    m_room.notify_all();
  }

  const BatchIo& m_io;
  const int m_nJobs;
  std::vector<Slot> m_slots;
  BatchSummary m_summary;  // only the writing worker changes it

  std::mutex m_mutex;
  std::condition_variable m_work;  // a line to answer, or the end
  std::condition_variable m_room;  // room in the window for the reader
  long m_nRead = 0;                // lines read into slots
  long m_nTaken = 0;               // lines taken by a worker
  long m_nWritten = 0;             // answers written (or being written)
  bool m_bWriting = false;         // a worker is writing answers
  bool m_bReaderWaiting = false;
  bool m_bInputEnded = false;
  bool m_bStopped = false;
};

}  // namespace

BatchSummary RunBatch(const BatchIo& io, int jobs) {
  return CBatchRun(io, jobs).Run();
}
