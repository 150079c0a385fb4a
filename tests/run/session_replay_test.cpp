// A guard of the run control's whole behaviour: seeded random sessions of user
// commands (shuffle, the steps, automatic runs with and without the pause, turns by
// hand, typed moves and their stop, undo, redo, New, Open of good and bad files,
// Save, the colour editor, the pace), each written down as a transcript of
// everything the window was told (session_replay.h, session_replay.cpp), compared
// by its hash with session_replay_golden.txt. A change of behaviour changes some
// hashes; a change of how the code is arranged must change none.
//
// A transcript has one line per command: its name, what the log gained (or the
// whole log when it did not just grow), the message and error boxes, every window
// operation of the session's thread and of the worker with the states without
// their revisions, the number of turns, the clock's sleeps, the state on show,
// CanUndo and CanRedo, the cube's file text and, for Save, the file's bytes.
//
// When a seed does not match, the test names it and writes its transcript to
// session_replay_seed_<n>.txt in its working folder (build/<preset>/tests/run under
// ctest). To see what changed, write the transcripts of the old code too, and diff:
//
//   MIRVALDA_REPLAY_DUMP=/tmp/old build/debug/tests/run/session_replay_tests   # old code
//   MIRVALDA_REPLAY_DUMP=/tmp/new build/debug/tests/run/session_replay_tests   # new code
//   diff /tmp/old/seed_17.txt /tmp/new/seed_17.txt
//
// Environment:
//   MIRVALDA_WRITE_GOLDEN=PATH  replay every seed and write the golden file to PATH
//                               instead of comparing (to rewrite the committed one:
//                               MIRVALDA_WRITE_GOLDEN=$PWD/tests/run/session_replay_golden.txt).
//                               Only when the change of behaviour is meant.
//   MIRVALDA_REPLAY_SEEDS=1,17  replay only these seeds of the golden file.
//   MIRVALDA_REPLAY_DUMP=DIR    also write every replayed transcript to DIR/seed_<n>.txt.

#include "session_replay.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef MIRVALDA_REPLAY_GOLDEN
#error "MIRVALDA_REPLAY_GOLDEN must name the golden file"
#endif

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string Hex(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// A fresh temporary folder, removed with everything in it at the end.
class CTempFolder {
 public:
  CTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "mirvalda-replay-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  ~CTempFolder() {
    std::error_code ec;
    if (!m_path.empty()) fs::remove_all(m_path, ec);
  }
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// Replays one seed in a folder of its own under root.
ReplayResult Replay(std::uint64_t seed, const CTempFolder& root) {
  const std::string folder = root.Path() + "/s" + std::to_string(seed);
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  ReplayResult result = ReplaySession(seed, folder, root.Path());
  const std::string dump = Env("MIRVALDA_REPLAY_DUMP");
  if (!dump.empty()) {
    fs::create_directories(dump);
    std::ofstream(dump + "/seed_" + std::to_string(seed) + ".txt", std::ios::binary) << result.transcript;
  }
  return result;
}

// seed -> hash, from the golden file's "seed <n> <hex>" lines.
std::map<std::uint64_t, std::uint64_t> ReadGolden(const std::string& path) {
  std::map<std::uint64_t, std::uint64_t> golden;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word, hex;
    std::uint64_t seed = 0;
    if (fields >> word >> seed >> hex && word == "seed") golden[seed] = std::stoull(hex, nullptr, 16);
  }
  return golden;
}

std::set<std::uint64_t> ChosenSeeds() {
  std::set<std::uint64_t> seeds;
  std::istringstream list(Env("MIRVALDA_REPLAY_SEEDS"));
  std::string item;
  while (std::getline(list, item, ',')) {
    if (!item.empty()) seeds.insert(std::stoull(item));
  }
  return seeds;
}

TEST(SessionReplay, EverySeedMatchesTheGolden) {
  CTempFolder root;
  ASSERT_FALSE(root.Path().empty()) << "no temporary folder";
  const std::vector<std::uint64_t> seeds = ReplaySeeds();

  const std::string writeTo = Env("MIRVALDA_WRITE_GOLDEN");
  if (!writeTo.empty()) {
    std::ostringstream out;
    out << "# The session replay's golden file: seed <n> <64-bit FNV-1a of its transcript>.\n"
        << "# Written by tests/run/session_replay_test.cpp with MIRVALDA_WRITE_GOLDEN (see there).\n";
    for (const std::uint64_t seed : seeds) {
      const ReplayResult result = Replay(seed, root);
      ASSERT_EQ(result.failure, "") << "seed " << seed;
      out << "seed " << seed << " " << Hex(Fnv1a64(result.transcript)) << "\n";
    }
    std::ofstream file(writeTo, std::ios::binary | std::ios::trunc);
    file << out.str();
    ASSERT_TRUE(file.good()) << "cannot write " << writeTo;
    std::printf("wrote the hashes of %zu seeds to %s\n", seeds.size(), writeTo.c_str());
    return;
  }

  const std::map<std::uint64_t, std::uint64_t> golden = ReadGolden(MIRVALDA_REPLAY_GOLDEN);
  // The file and the list of seeds go together: no seed is left out unnoticed.
  ASSERT_EQ(golden.size(), seeds.size()) << MIRVALDA_REPLAY_GOLDEN;
  for (const std::uint64_t seed : seeds)
    ASSERT_TRUE(golden.contains(seed)) << "seed " << seed << " not in the golden file";

  const std::set<std::uint64_t> chosen = ChosenSeeds();
  std::map<std::string, int> coverage;
  int mismatches = 0;
  for (const std::uint64_t seed : seeds) {
    if (!chosen.empty() && !chosen.contains(seed)) continue;
    const ReplayResult result = Replay(seed, root);
    for (const auto& [what, count] : result.coverage) coverage[what] += count;
    const std::uint64_t hash = Fnv1a64(result.transcript);
    EXPECT_EQ(result.failure, "") << "seed " << seed;
    if (hash == golden.at(seed)) continue;
    ++mismatches;
    const fs::path file = fs::absolute("session_replay_seed_" + std::to_string(seed) + ".txt");
    std::ofstream(file, std::ios::binary) << result.transcript;
    ADD_FAILURE() << "seed " << seed << ": the transcript's hash is " << Hex(hash) << ", the golden file has "
                  << Hex(golden.at(seed)) << "; transcript written to " << file.string();
  }
  if (mismatches > 0) {
    std::printf(
        "%d seed(s) differ from the golden file. To see how, dump the old code's transcripts with\n"
        "MIRVALDA_REPLAY_DUMP and diff (see session_replay_test.cpp).\n",
        mismatches);
  }

  if (!chosen.empty()) return;
  // The seeds reach every command and the outcomes that matter.
  std::string counts;
  for (const auto& [what, count] : coverage) counts += what + "=" + std::to_string(count) + " ";
  std::printf("coverage: %s\n", counts.c_str());
  for (const char* what : {"Start",         "Shuffle",      "SmallStep",       "BigStep",
                           "Auto",          "AutoHeld",     "Pause",           "Turn",
                           "Moves",         "MovesHeld",    "StopMoves",       "Undo",
                           "Redo",          "UndoMany",     "RedoMany",        "New",
                           "Open",          "Save",         "SetCube",         "Delay",
                           "held",          "stopped",      "log stopped",     "resumed",
                           "history full",  "box complete", "box unreachable", "box open error",
                           "box save error"}) {
    EXPECT_GT(coverage[what], 0) << what << " never happened in the sessions";
  }
}

// The same seed gives the same transcript, byte for byte.
TEST(SessionReplay, ReplayIsDeterministic) {
  CTempFolder root;
  ASSERT_FALSE(root.Path().empty()) << "no temporary folder";
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    const std::string first = Replay(seed, root).transcript;
    const std::string second = Replay(seed, root).transcript;
    if (first == second) continue;
    std::istringstream a(first), b(second);
    std::string lineA, lineB;
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) {
    }
    ADD_FAILURE() << "seed " << seed << " replayed differently:\n" << lineA << "\n" << lineB;
  }
}

}  // namespace
