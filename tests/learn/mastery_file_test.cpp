// The mastery record's own file: read back as written, a damaged one moved aside with
// its good lines kept, and a write that fails half-way leaving the former file.
#include "run/mastery_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using learn::Mastery;

Mastery Sample() {
  Mastery mastery;
  mastery.cases[{1, "R U R'"}] = {7, 4, 12.5, "2026-12-18", 3};
  mastery.cases[{0, "F2"}] = {2, 0, std::nullopt, "2026-11-30", 1};
  return mastery;
}

// A folder of its own for each test, removed afterwards.
class MasteryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.Path().empty());
    dir = folder.Path();
    path = (dir / "mastery.txt").string();
  }
  void Write(const fs::path& file, const std::string& bytes) { folder.Write(file.filename().string(), bytes); }
  static std::string Read(const fs::path& file) { return CTempFolder::Read(file); }
  std::vector<std::string> Entries() const { return folder.Entries(); }

  CTempFolder folder{"mirvalda-mastery"};
  fs::path dir;
  std::string path;
};

TEST_F(MasteryFileTest, NoFileIsAnEmptyRecord) {
  const MasteryFile file = LoadMasteryFile(path);
  EXPECT_EQ(file.load, MasteryLoad::kNone);
  EXPECT_TRUE(file.mastery.cases.empty());
  EXPECT_TRUE(Entries().empty()) << "nothing is made by reading";
}

TEST_F(MasteryFileTest, ReadsBackWhatItWrites) {
  ASSERT_TRUE(SaveMasteryFile(path, Sample()));
  EXPECT_EQ(Read(path), learn::MasteryText(Sample()));
  const MasteryFile file = LoadMasteryFile(path);
  EXPECT_EQ(file.load, MasteryLoad::kRead);
  EXPECT_EQ(file.mastery, Sample());
  EXPECT_EQ(Entries(), std::vector<std::string>{"mastery.txt"});
}

// One damaged line: the file goes aside as it was, and the good lines are the record
// and the new file at once.
TEST_F(MasteryFileTest, ADamagedFileGoesAsideAndItsGoodLinesStay) {
  const std::string damaged =
      "mirvalda mastery 1\n0 1 2 0 - 2026-11-30 F2\n0 9 9 9 9 2026-11-30 F' U' F\n"
      "1 3 7 4 12.5 2026-12-18 R U R'\nend\n";
  Write(path, damaged);
  const MasteryFile file = LoadMasteryFile(path);
  EXPECT_EQ(file.load, MasteryLoad::kSetAside);
  EXPECT_EQ(file.mastery, Sample());
  EXPECT_EQ(file.aside, path + ".damaged");
  EXPECT_EQ(Read(file.aside), damaged);
  EXPECT_EQ(Read(path), learn::MasteryText(Sample()));
  EXPECT_EQ(LoadMasteryFile(path).load, MasteryLoad::kRead);

  // A second damaged file does not take the first one's place.
  Write(path, "mirvalda mastery 1\n0 1 2 0 - 2026-11-30 F2\n");  // cut short
  const MasteryFile second = LoadMasteryFile(path);
  EXPECT_EQ(second.load, MasteryLoad::kSetAside);
  EXPECT_EQ(second.aside, (dir / "mastery-2.txt.damaged").string());
  EXPECT_EQ(Read(file.aside), damaged);
  EXPECT_EQ(second.mastery.Of({0, "F2"}).attempts, 2);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"mastery-2.txt.damaged", "mastery.txt", "mastery.txt.damaged"}));
}

// What cannot be read at all goes aside, and the record starts empty; nothing is
// written in its place until there is something to keep.
TEST_F(MasteryFileTest, AFileOfNothingUsableGoesAsideAndTheRecordStartsEmpty) {
  const std::string newer = "mirvalda mastery 2\n0 1 2 0 - 2026-11-30 F2\nend\n";
  Write(path, newer);
  const MasteryFile file = LoadMasteryFile(path);
  EXPECT_EQ(file.load, MasteryLoad::kSetAside);
  EXPECT_TRUE(file.mastery.cases.empty());
  EXPECT_EQ(Read(path + ".damaged"), newer);
  EXPECT_EQ(Entries(), std::vector<std::string>{"mastery.txt.damaged"});

  // Too long to be the program's: not read past the limit.
  Write(path, "mirvalda mastery 1\n" + std::string(learn::kMasteryReadLimit, '\n') + "end\n");
  EXPECT_EQ(LoadMasteryFile(path).load, MasteryLoad::kSetAside);
  EXPECT_FALSE(fs::exists(path));
}

// A named pipe in the file's place is not opened for reading, which would wait for a
// writer; it is moved aside like any other file the program cannot use.
TEST_F(MasteryFileTest, APipeInItsPlaceIsMovedAsideUnread) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const MasteryFile file = LoadMasteryFile(path);
  EXPECT_EQ(file.load, MasteryLoad::kSetAside);
  EXPECT_TRUE(file.mastery.cases.empty());
  EXPECT_TRUE(fs::is_fifo(path + ".damaged"));
  ASSERT_TRUE(SaveMasteryFile(path, Sample()));
  EXPECT_EQ(LoadMasteryFile(path).mastery, Sample());
}

// A write that fails half-way (the file size limit stops it at 40 bytes) leaves the
// former file whole and no temporary file beside it.
TEST_F(MasteryFileTest, AnInterruptedWriteLeavesTheFormerFile) {
  Mastery one;
  one.cases[{0, "F2"}] = {1, 1, 3.0, "2026-12-01", 2};
  ASSERT_TRUE(SaveMasteryFile(path, one));
  const std::string before = Read(path);
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit limited = old;
  limited.rlim_cur = 40;
  const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  Message why;
  const bool saved = SaveMasteryFile(path, Sample(), &why);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldSignal);
  ASSERT_GT(learn::MasteryText(Sample()).size(), 40u);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(why.Empty());
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{"mastery.txt"});
  const MasteryFile file = LoadMasteryFile(path);
  EXPECT_EQ(file.load, MasteryLoad::kRead);
  EXPECT_EQ(file.mastery, one);
}

}  // namespace
