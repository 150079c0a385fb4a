/*
 * Plays pseudo-random sessions of user commands against a run control and writes a transcript with
 * one line per command. The seed settles the session's length and feeds the generator that picks
 * commands and arguments, so one more, one fewer or a moved draw changes what follows it. A
 * command clears the recorders, calls the control through the session adapter, then waits for the
 * worker to end before its line is written. The replay window notes its callbacks as short codes
 * under a mutex, because they come from the worker's thread as well as from the session's own.
 * Those events, the clock's sleeps, the log and the cube's digits go into the line, and counters
 * tell which situations came up.
 */
#include "session_replay.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "model/cube.h"
#include "model/move.h"
#include "session_adapter.h"

namespace fs = std::filesystem;

// ---- The window ------------------------------------------------------------------

void CReplayWindow::Note(std::string text, bool box) {
  // Callbacks on two threads append here, so the list and the thread mark are written under the
  // lock.
  std::lock_guard lock(m_eventMutex);
  m_events.push_back({std::this_thread::get_id() == m_main, box, std::move(text)});
}

// Writes the state down in full, or shortened to the pause flag and the pace while the racy switch
// is on and the call comes from the main thread. States from the worker stay whole even then.
void CReplayWindow::StateChanged(const RunState& state) {
  bool racy = false;
  {
    // Held just for this read: Note locks the same mutex, and a second lock by the same thread
    // would deadlock on a plain mutex.
    std::lock_guard lock(m_eventMutex);
    racy = m_bRacy && std::this_thread::get_id() == m_main;
  }
  if (racy) {
    Note("S{~ p" + std::to_string(state.paused) + " d" + std::to_string(state.delayMs) + "}");
  } else {
    Note("S" + StateText(state));
  }
  CRecordingWindow::StateChanged(state);
}

namespace {

// One line per command: CR, LF, the backslash and other control bytes are written
// as escapes; UTF-8 text stays as it is.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    // Where char is signed, the bytes of UTF-8 letters are negative; without the cast they would
    // pass the test below 0x20 and index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is doubled so that a backslash followed by r in the text cannot be taken for
    // an escaped CR.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      static const char kHex[] = "0123456789abcdef";
      // Two hex digits, high half first: byte 0x1b becomes \x1b.
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void CReplayWindow::LogCleared() {
  {
    std::lock_guard lock(m_eventMutex);
    // Without the reset, an update after the clearing would be compared with a record that is no
    // longer in the log.
    m_last.reset();
  }
  Note("R");
  CRecordingWindow::LogCleared();
}
// A log record is written down as the text it adds to the log: the whole record, or
// what the last one gained.
void CReplayWindow::LogAdded(const LogRecord& record) {
  {
    std::lock_guard lock(m_eventMutex);
    m_last = record;
  }
  Note("A\"" + Escape(RenderLogRecord(record)) + "\"");
  CRecordingWindow::LogAdded(record);
}
// Compares the record's new text with the one remembered from the last call. If the old text is a
// prefix, the gained tail is written as A: "R U" growing to "R U F" gives " F". Otherwise the
// whole text is written as U. With no remembered record the prefix is empty, so the whole text
// goes out as A.
void CReplayWindow::LogUpdated(const LogRecord& record) {
  std::string before;
  {
    std::lock_guard lock(m_eventMutex);
    if (m_last) before = RenderLogRecord(*m_last);
    m_last = record;
  }
  const std::string after = RenderLogRecord(record);
  Note(after.starts_with(before) ? "A\"" + Escape(after.substr(before.size())) + "\""
                                 : "U\"" + Escape(after) + "\"");
  CRecordingWindow::LogUpdated(record);
}
void CReplayWindow::TurnPlayed(int face, bool dir, int delayMs) {
  Note("T" + MoveText(Move{face, dir}) + "@" + std::to_string(delayMs));
  CRecordingWindow::TurnPlayed(face, dir, delayMs);
}
void CReplayWindow::DrawNow() {
  Note("D");
  CRecordingWindow::DrawNow();
}
void CReplayWindow::MessageBox(const Message& text, const Message& caption) {
  // The true marks the event as a box: Record then repeats it in the boxes list and counts its
  // kind.
  Note("M{" + Escape(MessageText(caption)) + ": " + Escape(MessageText(text)) + "}", true);
  CRecordingWindow::MessageBox(text, caption);
}
void CReplayWindow::ErrorBox(const Message& text) {
  Note("E{" + Escape(MessageText(text)) + "}", true);
  CRecordingWindow::ErrorBox(text);
}
void CReplayWindow::SetRacy(bool racy) {
  std::lock_guard lock(m_eventMutex);
  m_bRacy = racy;
}
std::vector<CReplayWindow::Event> CReplayWindow::TakeEvents() {
  // Taking and emptying happen under one lock, so an event from the worker lands either in this
  // batch or in the next, never in both or neither.
  std::lock_guard lock(m_eventMutex);
  return std::exchange(m_events, {});
}

// ---- Texts -----------------------------------------------------------------------

std::string StateText(const RunState& s) {
  // Indexed by the number of the run kind, so the names must stand in the order of the
  // enumerators, and a new kind needs its name here or the lookup runs past the end.
  static const char* const kKinds[] = {"idle", "shuffle", "small", "big", "auto", "moves"};
  const RunCommands& c = s.commands;
  std::string text = "{";
  text += kKinds[static_cast<int>(s.kind)];
  text += " p" + std::to_string(s.paused) + " w" + std::to_string(s.pauseWaiting);
  text +=
      " d" + std::to_string(s.delayMs) + " s" + std::to_string(s.stage) + " f" + std::to_string(s.finished);
  text += " c";
  // Seven digits in this fixed order; with just the pause command enabled the text is c0000010.
  for (const bool b : {c.file, c.smallStep, c.bigStep, c.autoRun, c.shuffle, c.pause, c.edit})
    text += b ? '1' : '0';
  text += " u" + std::to_string(s.canUndo) + " r" + std::to_string(s.canRedo);
  text += " n" + std::to_string(s.plannedTurns) + "}";
  return text;
}

// 64-bit FNV-1a: the byte is mixed in before the multiplication, which wraps modulo 2^64. Empty
// input returns the starting value.
std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended, which would flip the upper bits
    // as well and make the hash depend on the platform's char.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// 306 seeds: 1 to 300 give short sessions and 1001 to 1006 long ones, since CSession takes a seed
// above 1000 as long.
std::vector<std::uint64_t> ReplaySeeds() {
  std::vector<std::uint64_t> seeds;
  for (std::uint64_t s = 1; s <= 300; ++s) seeds.push_back(s);
  for (std::uint64_t s = 1001; s <= 1006; ++s) seeds.push_back(s);
  return seeds;
}

namespace {

// The limit for one wait, whether for the worker's end or for a polled condition; running into it
// makes the session fail.
constexpr std::chrono::milliseconds kWorkerTimeout{30'000};

// splitmix64: the same numbers with every compiler and library (the standard
// distributions are not).
class CRng {
 public:
  // The multiplier is odd, so different seeds give different starting states modulo 2^64; the
  // unsigned overflow is well defined.
  explicit CRng(std::uint64_t seed) : m_state(seed * 0x2545F4914F6CDD1Dull + 0x1234567) {}
  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0..n-1
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // lo..hi
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // Below(100) gives 0 to 99, so Percent(5) is true for 0 to 4. It takes one draw whatever p is.
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    // For a braced list the reference is good only until the end of the full expression, so the
    // value must be used or copied there.
    return items[Below(static_cast<int>(N))];
  }

 private:
  // Moves on by one fixed step per draw, so a value depends on the seed and on how many draws came
  // before it.
  std::uint64_t m_state;
};

// "100x3,5x40": the sleeps of one command, run-length encoded.
std::string Runs(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size();) {
    std::size_t j = i;
    while (j < values.size() && values[j] == values[i]) ++j;
    if (!text.empty()) text += ',';
    text += std::to_string(values[i]) + "x" + std::to_string(j - i);
    i = j;
  }
  // The dash tells a command without sleeps from one with an empty field.
  return text.empty() ? "-" : text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text is found at every position, so the loop would insert without end.
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps CR and LF as given; the files with odd line ends depend on it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The bytes of a regular file, or nothing.
std::optional<std::string> ReadBytes(const std::string& path) {
  struct stat status {};
  // A folder can be opened as a path but is not a regular file, so a save onto a folder reads back
  // as nothing.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

MoveList RandomMoves(CRng& rng, int count) {
  MoveList moves;
  // Braces evaluate from left to right, so the face is drawn before the direction with every
  // compiler. A count of 0 gives an empty list and takes no draw.
  for (int i = 0; i < count; ++i) moves.push_back(Move{rng.Between(1, 6), rng.Percent(50)});
  return moves;
}

CCube RandomCube(CRng& rng) {
  CCube cube;
  PlayMoves(cube, RandomMoves(rng, rng.Between(1, 30)));
  return cube;
}

// A cube that turns cannot reach, each breaking another rule; the name says how.
CCube UnreachableCube(CRng& rng, std::string& how) {
  CCube cube = RandomCube(rng);
  // Exchanges the colours of two stickers, each given by its cubie's x, y, z and its side.
  const auto swapSides = [&cube](int x1, int y1, int z1, int s1, int x2, int y2, int z2, int s2) {
    const int a = cube.GetCubieColor(x1, y1, z1, s1);
    cube.SetCubieColor(x1, y1, z1, s1, cube.GetCubieColor(x2, y2, z2, s2));
    cube.SetCubieColor(x2, y2, z2, s2, a);
  };
  switch (rng.Below(5)) {
    case 0: {
      how = "twist";  // the corner at (0,0,0): sides -y, -z, -x in a cycle
      const int a = cube.GetCubieColor(0, 0, 0, 0);
      cube.SetCubieColor(0, 0, 0, 0, cube.GetCubieColor(0, 0, 0, 3));
      // The first colour was saved in a, so the three stickers pass their colours round and the
      // corner stays in place, twisted by a third. Turns cannot twist one corner alone.
      cube.SetCubieColor(0, 0, 0, 3, cube.GetCubieColor(0, 0, 0, 4));
      cube.SetCubieColor(0, 0, 0, 4, a);
      break;
    }
    case 1:
      how = "flip";  // the edge at (1,0,0): sides -y and -z
      swapSides(1, 0, 0, 0, 1, 0, 0, 3);
      break;
    case 2:
      how = "swap";  // two edges change places: (1,0,0) -y -z and (0,0,1) -y -x
      swapSides(1, 0, 0, 0, 0, 0, 1, 0);
      // The second pair of stickers has to move too: after the first exchange alone, both edges
      // would carry mixed colours instead of having changed places.
      swapSides(1, 0, 0, 3, 0, 0, 1, 4);
      break;
    case 3: {
      how = "recolour";  // one sticker another colour
      const int face = rng.Between(1, 6);
      const CCube::Slot slot = CCube::StickerSlot(face, rng.Between(1, 9));
      const int code = cube.GetCubieColor(slot.x, slot.y, slot.z, face - 1);
      // Adding 1 to 5 modulo 6 never gives the old colour back: code 4 plus 3 is 7, which becomes
      // 1. The face counts from 1 and the side from 0, hence face - 1.
      cube.SetCubieColor(slot.x, slot.y, slot.z, face - 1, (code + rng.Between(1, 5)) % 6);
      break;
    }
    default:
      how = "centres";  // the bottom and top centres change colours
      // The number of stickers of each colour stays the same; what breaks is the place of the
      // centres, which face turns do not move.
      swapSides(1, 0, 1, 0, 1, 2, 1, 5);
      break;
  }
  return cube;
}

// One session with its own control, window, clock and generator. A public command method ends with
// the worker idle, and the next one relies on that.
class CSession {
 public:
  CSession(std::uint64_t seed, std::string folder, std::string tmpRoot)
      : m_seed(seed), m_rng(seed), m_folder(std::move(folder)), m_tmpRoot(std::move(tmpRoot)) {}

  ReplayResult Run() {
    Begin();
    session::Start(m_ctl);
    Record("Start");
    const bool longSession = m_seed > 1000;
    const int count = longSession ? m_rng.Between(170, 210) : m_rng.Between(20, 40);
    // Drawn for short sessions too, though they do not use it; drawing it for long ones alone
    // would shift the later draws of the short ones.
    const int editPhase = m_rng.Between(105, 130);
    for (int i = 0; i < count && m_result.failure.empty(); ++i) {
      if (!longSession) {
        NormalCommand();
      } else if (i < editPhase) {
        EditCommand();
      } else {
        HistoryCommand();
      }
    }
    // A worker held or waiting must not outlive the session's clock and window.
    m_clock.Release();
    return std::move(m_result);
  }

 private:
  // ---- Choosing ----
  using Command = void (CSession::*)();
  struct Weighted {
    int weight;
    Command command;
  };
  // Picks an entry with a chance in proportion to its weight by walking down the table. With
  // weights 7, 9, 7 at the front, a pick of 20 drops to 13, then to 4, which is below 7, so the
  // third is called. The weights must add up to more than 0.
  void Choose(std::initializer_list<Weighted> table) {
    int total = 0;
    for (const Weighted& w : table) total += w.weight;
    int pick = m_rng.Below(total);
    for (const Weighted& w : table) {
      if (pick < w.weight) {
        (this->*w.command)();
        return;
      }
      pick -= w.weight;
    }
  }

  void NormalCommand() {
    // The weights add up to 89. Changing one, or the order of the entries, gives the same seeds
    // other sessions.
    Choose({{7, &CSession::Shuffle},   {9, &CSession::SmallStep},  {7, &CSession::BigStep},
            {5, &CSession::Auto},      {2, &CSession::PausedAuto}, {3, &CSession::AutoHeld},
            {2, &CSession::Pause},     {9, &CSession::Turn},       {5, &CSession::Moves},
            {3, &CSession::MovesHeld}, {1, &CSession::StopIdle},   {7, &CSession::Undo},
            {4, &CSession::Redo},      {1, &CSession::UndoMany},   {1, &CSession::RedoMany},
            {3, &CSession::New},       {8, &CSession::Open},       {4, &CSession::Save},
            {4, &CSession::SetCube},   {4, &CSession::Delay}});
  }
  // Long sessions: first many changes, more than the history keeps...
  void EditCommand() {
    Choose({{14, &CSession::Turn},
            {3, &CSession::Moves},
            {2, &CSession::SetCube},
            {2, &CSession::OpenGood},
            {1, &CSession::Shuffle},
            {1, &CSession::SmallStep},
            {1, &CSession::Delay},
            {1, &CSession::New}});
  }
  // ...then travels back and forth through them.
  void HistoryCommand() {
    Choose({{5, &CSession::UndoMany},
            {3, &CSession::RedoMany},
            {4, &CSession::Undo},
            {3, &CSession::Redo},
            {4, &CSession::Turn},
            {1, &CSession::Moves},
            {1, &CSession::New},
            {1, &CSession::SetCube},
            {1, &CSession::Auto},
            {1, &CSession::Save}});
  }

  // ---- Commands ----
  void Shuffle() {
    Begin();
    const std::int64_t seconds = 1'000'000'000 + m_rng.Below(1'000'000);
    // Set before the shuffle starts and written into the command's name, so the clock's reading
    // for this command is known from the transcript.
    m_clock.SetSeconds(seconds);
    session::Shuffle(m_ctl);
    Finish("Shuffle(" + std::to_string(seconds) + ")");
  }
  void SmallStep() {
    Begin();
    session::SmallStep(m_ctl);
    Finish("SmallStep");
  }
  void BigStep() {
    Begin();
    session::BigStep(m_ctl);
    Finish("BigStep");
  }
  void Auto() {
    Begin();
    session::Auto(m_ctl);
    // A condition that never holds: the call returns when the run has ended or a wait has timed
    // out, and lets the run go on at each pause wait on the way.
    ResumeWhileRunning([] { return false; });
    Finish("Auto");
  }
  // The pause flag set before the automatic run: it waits before its first step
  // until the pause is toggled again.
  void PausedAuto() {
    // Pause toggles, so it is sent just when the flag is off. It writes its own line, which makes
    // this command two lines in that case.
    if (!m_window.State().paused) Pause();
    Auto();
  }
  // An automatic run held at one of its pauses after a turn; while it is held, the
  // pace, the pause and a command that must do nothing during a run.
  void AutoHeld() {
    Begin();
    const int at = m_rng.Between(1, 220);
    // Armed before the run starts, since the worker could otherwise sleep past that pause first.
    m_clock.HoldAt(at);
    session::Auto(m_ctl);
    // Begin emptied the list of sleeps, so its size counts the pauses of this run. False means the
    // run ended before pause number at, or a wait timed out.
    const bool held = ResumeWhileRunning([&] { return static_cast<int>(m_clock.Sleeps().size()) >= at; });
    std::string name = "AutoHeld(" + std::to_string(at);
    if (held) name += WhileHeld(false);
    m_clock.Release();
    // WhileHeld may have left the pause flag set, and the run would then wait until Finish timed
    // out. After a failure this second wait is skipped.
    if (m_result.failure.empty()) ResumeWhileRunning([] { return false; });
    Finish(name + (held ? ")" : " not reached)"));
  }
  void Pause() {
    Begin();
    session::Pause(m_ctl);
    Finish("Pause");
  }
  void Turn() {
    // Nothing runs at this point, because the command before waited for the worker to end.
    Begin();
    // Now and then a face that does not exist.
    const int face = m_rng.Percent(5) ? m_rng.Pick({0, 7, -1}) : m_rng.Between(1, 6);
    const bool dir = m_rng.Percent(50);
    session::Turn(m_ctl, face, dir);
    Finish("Turn(" + std::to_string(face) + (dir ? "" : "'") + ")");
  }
  void Moves() {
    Begin();
    // About 8 in 100 sequences are empty; the others have 1 to 14 moves.
    const MoveList moves = RandomMoves(m_rng, m_rng.Percent(8) ? 0 : m_rng.Between(1, 14));
    session::PlayMoves(m_ctl, moves);
    Finish("Moves(" + FormatMoves(moves) + ")");
  }
  // A typed sequence held at the pause after one of its turns; mostly stopped there.
  void MovesHeld() {
    Begin();
    const MoveList moves = RandomMoves(m_rng, m_rng.Between(1, 12));
    // The sequence has at least one move, so the range 1 to size is never empty.
    const int at = m_rng.Between(1, static_cast<int>(moves.size()));
    m_clock.HoldAt(at);
    session::PlayMoves(m_ctl, moves);
    // The wait also ends when the worker stops by itself, so the count is tested once more to tell
    // a held run from a finished one.
    const bool held = WaitFor([&] {
                        return static_cast<int>(m_clock.Sleeps().size()) >= at || !session::IsRunning(m_ctl);
                      }) &&
                      static_cast<int>(m_clock.Sleeps().size()) >= at;
    std::string name = "MovesHeld(" + FormatMoves(moves) + " @" + std::to_string(at);
    if (held) name += WhileHeld(true);
    // Must come before Finish, which would otherwise wait for a worker that the clock still holds.
    m_clock.Release();
    Finish(name + (held ? ")" : " not reached)"));
  }
  void StopIdle() {
    Begin();
    session::StopMoves(m_ctl);
    Finish("StopMoves");
  }
  void Undo() {
    Begin();
    session::Undo(m_ctl);
    Finish("Undo");
  }
  void Redo() {
    Begin();
    session::Redo(m_ctl);
    Finish("Redo");
  }
  // Many in a row, as one line of the transcript.
  void UndoMany() {
    Begin();
    const int n = m_seed > 1000 ? m_rng.Between(1, 130) : m_rng.Between(2, 8);
    // The undos follow each other without a record between them, so their log lines make up one
    // delta.
    for (int i = 0; i < n; ++i) session::Undo(m_ctl);
    Finish("UndoMany(" + std::to_string(n) + ")");
    if (n > static_cast<int>(session::kHistoryDepth)) {
      // Count what was undone: at most the history's depth.
      int undone = 0;
      // Reads the delta that Finish has just stored through Record, so it has to stand after it.
      // Stepping one byte on keeps the same match from being found again.
      for (std::size_t at = 0; (at = m_lastDelta.find("Отменено.", at)) != std::string::npos; ++at) ++undone;
      if (undone == static_cast<int>(session::kHistoryDepth)) ++m_result.coverage["history full"];
    }
  }
  void RedoMany() {
    Begin();
    const int n = m_seed > 1000 ? m_rng.Between(1, 130) : m_rng.Between(2, 8);
    for (int i = 0; i < n; ++i) session::Redo(m_ctl);
    Finish("RedoMany(" + std::to_string(n) + ")");
  }
  void New() {
    Begin();
    session::New(m_ctl);
    Finish("New");
  }
  void Open() { OpenKind(m_rng.Below(14)); }
  // Kinds 0 to 3 hold the digits of a cube, at most followed by blanks or line ends.
  void OpenGood() { OpenKind(m_rng.Below(4)); }
  void OpenKind(int kind) {
    Begin();
    std::string what;
    std::string bytes;
    std::string leaf;
    // Drawn for every kind, also for those that replace or ignore it.
    const std::string digits = CubeFileText(RandomCube(m_rng));
    switch (kind) {
      case 0: what = "good", leaf = "good.zlt", bytes = digits; break;
      case 1: what = "good+newline", leaf = "good_nl.zlt", bytes = digits + "\n"; break;
      case 2: what = "good+blanks", leaf = "good_ws.zlt", bytes = digits + " \r\n\t"; break;
      case 3: what = "same", leaf = "same.zlt", bytes = session::CubeText(m_ctl); break;
      case 4:
      case 5: {
        std::string how;
        bytes = CubeFileText(UnreachableCube(m_rng, how));
        what = "unreachable-" + how, leaf = "unreachable.zlt";
        break;
      }
      case 6: {
        // At most 161 characters, one fewer than the 162 positions that the nondigit case picks
        // from.
        const int n = m_rng.Between(1, 161);
        what = "short", leaf = "short.zlt", bytes = digits.substr(0, static_cast<std::size_t>(n));
        if (m_rng.Percent(50)) bytes += "\n";
        break;
      }
      case 7: {
        // One digit gives way to one of these strings; the accented letter takes two bytes in
        // UTF-8, so that file also grows by a byte.
        const std::string bad[] = {"x", "9", "6", " ", "\x01", "é", "-"};
        bytes = digits;
        bytes.replace(static_cast<std::size_t>(m_rng.Below(162)), 1, m_rng.Pick(bad));
        what = "nondigit", leaf = "nondigit.zlt";
        break;
      }
      // Written as a file of length 0, which is not the same case as a missing file.
      case 8: what = "empty", leaf = "empty.zlt", bytes.clear(); break;
      case 9: what = "long", leaf = "long.zlt", bytes = digits + (m_rng.Percent(50) ? "0" : "\nabc"); break;
      case 10: what = "huge", leaf = "huge.zlt", bytes = std::string(5000, '1'); break;
      case 11: what = "missing", leaf = "missing.zlt"; break;
      case 12: what = "folder", leaf = "folder"; break;
      default: what = "saved", leaf = "saved.zlt"; break;  // whatever Save left there, if anything
    }
    const std::string path = m_folder + "/" + leaf;
    // Kinds above 10 are not written: the missing file must stay absent, the folder is created
    // below, and the saved file is left as it is.
    if (kind <= 10) WriteBytes(path, bytes);
    if (kind == 12) fs::create_directories(path);
    session::Open(m_ctl, m_window, path);
    Finish("Open(" + what + ")");
  }
  void Save() {
    Begin();
    std::string what;
    std::string path;
    switch (m_rng.Below(6)) {
      // Nothing here creates the folder nowhere, so the target's parent does not exist.
      case 0: what = "missing folder", path = m_folder + "/nowhere/saved.zlt"; break;
      case 1:
        what = "onto a folder", path = m_folder + "/folder";
        fs::create_directories(path);
        break;
      default: what = "good", path = m_folder + "/saved.zlt"; break;
    }
    session::Save(m_ctl, m_window, path);
    const std::optional<std::string> bytes = ReadBytes(path);
    // The dash stands for no regular file at the path; otherwise the line carries the file's
    // bytes, escaped.
    Finish("Save(" + what + ")", " | file=" + (bytes ? Escape(*bytes) : std::string("-")));
  }
  void SetCube() {
    Begin();
    std::string what;
    CCube cube;
    switch (m_rng.Below(6)) {
      case 0: what = "solved"; break;
      // Copying the cube is allowed only while no worker runs, which holds between two commands.
      case 1: what = "same", cube = session::CubeCopy(m_ctl); break;
      case 2: {
        std::string how;
        cube = UnreachableCube(m_rng, how);
        what = "unreachable-" + how;
        break;
      }
      default: what = "random", cube = RandomCube(m_rng); break;
    }
    session::SetCube(m_ctl, cube, LogNote::kPainted);
    Finish("SetCube(" + what + ")");
  }
  void Delay() {
    Begin();
    const int ms = RandomPace();
    session::Delay(m_ctl, ms);
    Finish("Delay(" + std::to_string(ms) + ")");
  }

  int RandomPace() {
    // None of these is a multiple of 100 from 100 to 500, the values the other branch draws; 99
    // and 501 lie just outside that range.
    static const int kBad[] = {0, -100, 50, 150, 250, 600, 1000, 99, 501};
    return m_rng.Percent(70) ? 100 * m_rng.Between(1, 5) : m_rng.Pick(kBad);
  }

  // While a worker is held at a pause after a turn: what the user may do then, and
  // what must do nothing. Returns the part of the command's name that says what.
  std::string WhileHeld(bool moves) {
    std::string what;
    if (m_rng.Percent(50)) {
      const int ms = RandomPace();
      session::Delay(m_ctl, ms);
      what += " delay " + std::to_string(ms);
    }
    // No toggle in 65 of 100 cases, one in about 26 and two in about 9; two toggles leave the flag
    // as it was.
    const int pauses = m_rng.Percent(35) ? (m_rng.Percent(25) ? 2 : 1) : 0;
    for (int i = 0; i < pauses; ++i) {
      session::Pause(m_ctl);
      what += " pause";
    }
    if (m_rng.Percent(40)) what += " " + Refused();
    // For an automatic run the test stops at moves and takes no draw. The stop comes last, so the
    // commands above reach a run that has not been told to stop.
    if (moves && m_rng.Percent(70)) {
      session::StopMoves(m_ctl);
      what += " stop";
      ++m_result.coverage["stopped"];
    }
    ++m_result.coverage["held"];
    return what;
  }

  // A command that does nothing while a worker runs.
  std::string Refused() {
    switch (m_rng.Below(12)) {
      case 0: session::New(m_ctl); return "New";
      case 1: session::Undo(m_ctl); return "Undo";
      case 2: session::Redo(m_ctl); return "Redo";
      case 3: session::Turn(m_ctl, 3, true); return "Turn";
      case 4: session::PlayMoves(m_ctl, RandomMoves(m_rng, 3)); return "Moves";
      case 5: session::SetCube(m_ctl, CCube(), LogNote::kPainted); return "SetCube";
      case 6: {
        const std::string path = m_folder + "/refused.zlt";
        // The file holds a proper cube, so if the open does nothing, the contents are not the
        // reason.
        WriteBytes(path, CubeFileText(RandomCube(m_rng)));
        session::Open(m_ctl, m_window, path);
        return "Open";
      }
      case 7: {
        const std::string path = m_folder + "/refused_save.zlt";
        session::Save(m_ctl, m_window, path);
        // No other command writes this path, so a file found here shows up in the command's name.
        return ReadBytes(path) ? "Save (written!)" : "Save";
      }
      case 8: session::SmallStep(m_ctl); return "SmallStep";
      case 9: session::BigStep(m_ctl); return "BigStep";
      case 10: session::Auto(m_ctl); return "Auto";
      default: session::Shuffle(m_ctl); return "Shuffle";
    }
  }

  // Waits for done() while a worker runs; an automatic run that waits for the pause
  // flag is let go on by the pause command (the state that hands out is racy). True
  // when done() came true.
  bool ResumeWhileRunning(const std::function<bool()>& done) {
    // One round per pause wait: wait for done, the flag or the end, then toggle and wait until the
    // worker has left its wait.
    for (;;) {
      if (!WaitFor([&] { return done() || session::IsPauseWaiting(m_ctl) || !session::IsRunning(m_ctl); })) {
        return false;
      }
      // Tested before the running state, so a goal reached just as the run ended still counts.
      if (done()) return true;
      if (!session::IsRunning(m_ctl)) return false;
      // Waiting for the pause flag: it goes on waiting until it is toggled.
      m_window.SetRacy(true);
      session::Pause(m_ctl);
      // Switched off straight after the toggle, so later states from this thread are written whole
      // again.
      m_window.SetRacy(false);
      ++m_result.coverage["resumed"];
      // The worker says it waits until it has woken up: not to be let go twice.
      if (!WaitFor([&] { return !session::IsPauseWaiting(m_ctl) || !session::IsRunning(m_ctl); }))
        return false;
    }
  }

  // Polls a condition that no notification announces; a failure after the timeout.
  bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kWorkerTimeout;
    // The condition is tested before the deadline, so one that comes true late but is seen first
    // still counts.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        // The first failure is kept; later ones are often its consequences.
        if (m_result.failure.empty()) m_result.failure = "a condition did not come true in time";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
  }

  // ---- Writing down ----
  void Begin() {
    m_window.ClearCalls();
    m_window.ClearTurns();
    m_clock.ClearSleeps();
    m_window.TakeEvents();
  }

  void Finish(const std::string& name, const std::string& extra = {}) {
    // The wait stands first in the condition so that it also takes place when a failure is already
    // noted.
    if (!session::WaitIdleFor(m_ctl, kWorkerTimeout) && m_result.failure.empty()) {
      m_result.failure = "the worker did not end";
    }
    Record(name, extra);
  }

  void Record(const std::string& name, const std::string& extra = {}) {
    // The key is the name up to the first bracket or blank: "Turn(3')" counts as "Turn", and
    // "Start", which has neither, is taken whole.
    ++m_result.coverage[name.substr(0, name.find_first_of("( "))];
    std::string line = std::to_string(m_index++) + " " + name;
    const std::string log = session::LogText(m_ctl);
    // The whole log after every command: what it gained, or all of it when it did
    // not just grow (New).
    if (log.starts_with(m_lastLog)) {
      // A log going from "ab" to "abc" writes "c"; an unchanged one writes nothing.
      m_lastDelta = log.substr(m_lastLog.size());
      line += " | log+=" + Escape(m_lastDelta);
    } else {
      m_lastDelta = log;
      line += " | log=" + Escape(log);
    }
    if (m_lastDelta.find("Остановлено.") != std::string::npos) ++m_result.coverage["log stopped"];
    const std::string box = m_window.Box();
    // The window's text is written out just when it differs from the control's log.
    if (box != log) line += " | window log differs=" + Escape(box);
    m_lastLog = log;

    const std::vector<CReplayWindow::Event> events = m_window.TakeEvents();
    std::string boxes, mainOps, workerOps;
    for (const CReplayWindow::Event& e : events) {
      // The two threads may interleave differently from run to run, so their events go into
      // separate lists, each in its own order.
      std::string& ops = e.main ? mainOps : workerOps;
      if (!ops.empty()) ops += ' ';
      ops += e.text;
      if (e.box) {
        if (!boxes.empty()) boxes += ' ';
        boxes += e.text;
        CountBox(e.text);
      }
    }
    line += " | boxes=[" + boxes + "] | main=[" + mainOps + "] | worker=[" + workerOps + "]";
    line += " | turns=" + std::to_string(m_window.TurnCount());
    line += " | sleeps=" + Runs(m_clock.Sleeps());
    // The state last given to the window stands beside the control's own answers for undo and
    // redo, so a disagreement can be seen in the line.
    line += " | shown=" + StateText(m_window.State());
    line += " | undo=" + std::to_string(session::CanUndo(m_ctl)) +
            " redo=" + std::to_string(session::CanRedo(m_ctl));
    line += " | cube=" + session::CubeText(m_ctl);
    line += extra;
    if (!m_result.failure.empty()) line += " | FAILURE: " + m_result.failure;
    // Done after the last part is added, so the temporary folder is also replaced in box texts and
    // in the saved file's bytes.
    ReplaceAll(line, m_tmpRoot, "<tmp>");
    m_result.transcript += line;
    m_result.transcript += '\n';
  }

  void CountBox(const std::string& text) {
    // Pairs of a text to look for in a box and the counter it raises; a box that matches none is
    // not counted.
    static const char* const kKinds[][2] = {{"Сборка завершена", "box complete"},
                                            {"Этот кубик собрать нельзя", "box unreachable"},
                                            {"Сборка прервана", "box aborted"},
                                            {"Ошибка при открытии", "box open error"},
                                            {"Ошибка при записи", "box save error"}};
    for (const auto& kind : kKinds) {
      if (text.find(kind[0]) != std::string::npos) ++m_result.coverage[kind[1]];
    }
  }

  const std::uint64_t m_seed;
  CRng m_rng;
  const std::string m_folder;
  const std::string m_tmpRoot;
  // Declared before the control: a worker may use them until the control is gone.
  CReplayWindow m_window;
  CTestClock m_clock;
  CRunControl m_ctl{m_window, &m_clock};
  ReplayResult m_result;
  int m_index = 0;
  std::string m_lastLog;
  // What the log gained in the last recorded command, or the whole log if it did not just grow.
  std::string m_lastDelta;
};

}  // namespace

// Plays the session for one seed and returns its transcript, counters and failure text, which is
// empty on success. The folder must exist, since writing a test file does not create it; tmpRoot
// is the text shown as <tmp>.
ReplayResult ReplaySession(std::uint64_t seed, const std::string& folder, const std::string& tmpRoot) {
  auto session = std::make_unique<CSession>(seed, folder, tmpRoot);
  return session->Run();
}
