// The cube file, on its own and through the Open and Save commands.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string Solved() {
  std::string text;
  for (int i = 0; i < 27; ++i) text += "012345";
  return text;
}

int Offset(int x, int y, int z, int s) {
  return 54 * x + 18 * y + 6 * z + s;
}

// A folder of its own for each test, removed afterwards.
class FileTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "mirvalda-run-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Everything in the folder, to see that no temporary file is left.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  CCube Loaded(const std::string& bytes, LoadResult expected = LoadResult::kOk) {
    CCube cube;
    cube.SetCubieSize(0.8f);
    EXPECT_EQ(LoadCubeFile(Write("in.zlt", bytes), cube), expected);
    return cube;
  }

  fs::path dir;
};

// ---- Reader and writer --------------------------------------------------------------------

TEST_F(FileTest, SolvedCubeIsSixDigitsTwentySevenTimes) {
  const std::string path = (dir / "solved.zlt").string();
  ASSERT_TRUE(SaveCubeFile(path, ctl.Cube()));
  EXPECT_EQ(Read(path), Solved());
  EXPECT_EQ(Entries(), std::vector<std::string>{"solved.zlt"});
}

TEST_F(FileTest, RoundTripKeepsEveryColourInItsPlace) {
  CCube cube = ctl.Cube();
  PlayMoves(cube, ParseMoves("2 6' 3 1 5' 4 4 6").moves);
  cube.SetCubieColor(1, 1, 1, 4, 9);  // an inner side, and a code no turn makes
  const std::string path = (dir / "a.zlt").string();
  ASSERT_TRUE(SaveCubeFile(path, cube));
  CCube back;
  back.SetCubieSize(0.8f);
  ASSERT_EQ(LoadCubeFile(path, back), LoadResult::kOk);
  EXPECT_EQ(CubeFileText(back), CubeFileText(cube));
  EXPECT_EQ(Read(path)[static_cast<std::size_t>(Offset(1, 1, 1, 4))], '9');
}

TEST_F(FileTest, ReaderTakesWhatIsThere) {
  std::string withJunk = Solved();
  withJunk[3] = ' ';
  withJunk[10] = 'x';
  withJunk[161] = '\n';
  std::string expectedJunk = Solved();
  expectedJunk[3] = expectedJunk[10] = expectedJunk[161] = '0';

  std::string shortTail = Solved();
  shortTail[0] = '5';
  shortTail[1] = '4';

  std::string twisted = Solved();
  std::swap(twisted[0], twisted[5]);

  struct Case {
    const char* name;
    std::string bytes;
    std::string cube;
  };
  const Case cases[] = {
      {"empty file: solved", "", Solved()},
      {"short file: the rest as after Init", "54", shortTail},
      {"long file: its first 162 bytes", twisted + "99999\n", twisted},
      {"non-digits give 0", withJunk, expectedJunk},
      {"digits above 5 are stored", std::string(162, '8'), std::string(162, '8')},
  };
  for (const Case& c : cases) EXPECT_EQ(CubeFileText(Loaded(c.bytes)), c.cube) << c.name;
}

TEST_F(FileTest, ReaderReportsWhatCannotBeRead) {
  CCube cube;
  cube.SetCubieSize(0.8f);
  cube.Init();
  cube.TurnFace(2, true);
  EXPECT_EQ(LoadCubeFile((dir / "missing.zlt").string(), cube), LoadResult::kCannotOpen);
  EXPECT_EQ(CubeFileText(cube), Solved()) << "the cube is reset before the file is opened";
  // A folder opens but cannot be read.
  cube.TurnFace(2, true);
  EXPECT_EQ(LoadCubeFile(dir.string(), cube), LoadResult::kReadError);
  EXPECT_EQ(CubeFileText(cube), Solved());
}

TEST_F(FileTest, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
  const std::string path = Write("old.zlt", "old contents");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  CCube cube = ctl.Cube();
  cube.TurnFace(4, false);
  ASSERT_TRUE(SaveCubeFile(path, cube));
  EXPECT_EQ(Read(path), CubeFileText(cube));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), std::vector<std::string>{"old.zlt"});
}

TEST_F(FileTest, SaveThroughALinkReplacesItsDestination) {
  const std::string target = Write("target.zlt", "old");
  fs::create_symlink(target, dir / "link.zlt");
  ASSERT_TRUE(SaveCubeFile((dir / "link.zlt").string(), ctl.Cube()));
  EXPECT_TRUE(fs::is_symlink(dir / "link.zlt"));
  EXPECT_EQ(Read(target), Solved());
}

TEST_F(FileTest, FailedSaveLeavesTheTargetAsItWas) {
  // A write that fails half-way: the file size limit stops it at 100 bytes.
  const std::string path = Write("keep.zlt", "precious");
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit limited = old;
  limited.rlim_cur = 100;
  const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool saved = SaveCubeFile(path, ctl.Cube());
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Read(path), "precious");
  EXPECT_EQ(Entries(), std::vector<std::string>{"keep.zlt"});
}

TEST_F(FileTest, SaveFailsOnAFolderOrAMissingFolder) {
  fs::create_directory(dir / "sub");
  EXPECT_FALSE(SaveCubeFile((dir / "sub").string(), ctl.Cube()));
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_FALSE(SaveCubeFile((dir / "nowhere" / "a.zlt").string(), ctl.Cube()));
  EXPECT_EQ(Entries(), std::vector<std::string>{"sub"});
}

// ---- Through the commands ------------------------------------------------------------------

TEST_F(FileTest, SaveAndOpenRestoreAShuffledCube) {
  clock.SetSeconds(99);
  ctl.OnShuffle();
  Finish();
  const std::string shuffled = CubeFileText(ctl.Cube());
  const std::string path = (dir / "cube.zlt").string();
  window.QueueSaveFile(path);
  const std::string log = ctl.LogText();
  ctl.OnSave();
  EXPECT_EQ(Read(path), shuffled);
  EXPECT_EQ(ctl.LogText(), log) << "Save writes nothing to the log";

  ctl.OnNew();
  SmallStep();
  window.QueueOpenFile(path);
  ctl.OnOpen();
  EXPECT_EQ(CubeFileText(ctl.Cube()), shuffled);
  EXPECT_EQ(ctl.Solver().Stage(), 0);
  EXPECT_EQ(ctl.Solver().Phase(), 0);
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.Step(), 2) << "Open keeps the step number";
  EXPECT_TRUE(ctl.LogText().ends_with("\r\nФайл загружен.\r\n"));
  EXPECT_TRUE(window.Messages().empty());
  EXPECT_TRUE(window.Errors().empty());

  ctl.OnSmallStep();
  Finish();
  EXPECT_NE(ctl.LogText().find("Файл загружен.\r\nАвтомат #1:\r\n"), std::string::npos);
}

TEST_F(FileTest, OpenedShortFileIsLoggedAsLoaded) {
  window.QueueOpenFile(Write("short.zlt", "0123"));
  ctl.OnOpen();
  EXPECT_EQ(ctl.LogText(), "Файл загружен.\r\n");
  EXPECT_EQ(CubeFileText(ctl.Cube()), Solved());
}

TEST_F(FileTest, CancelledDialogsChangeNothing) {
  SmallStep();
  SmallStep();
  const std::string log = ctl.LogText();
  const int phase = ctl.Solver().Phase();
  const std::string cube = CubeFileText(ctl.Cube());
  window.ClearCalls();

  ctl.OnOpen();
  ctl.OnSave();
  const std::vector<Call> calls = window.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "ChooseOpenFile");
  EXPECT_EQ(calls[1].op, "ChooseSaveFile");
  EXPECT_EQ(ctl.LogText(), log);
  EXPECT_EQ(ctl.Solver().Phase(), phase);
  EXPECT_FALSE(ctl.NewRun());
  EXPECT_EQ(CubeFileText(ctl.Cube()), cube);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

TEST_F(FileTest, FailedOpenResetsAndReports) {
  fs::create_directory(dir / "folder.zlt");
  for (const fs::path& path : {dir / "missing.zlt", dir / "folder.zlt"}) {
    ctl.OnNew();
    Scramble("1 2 3");
    SmallStep();
    const std::string log = ctl.LogText();
    window.QueueOpenFile(path.string());
    ctl.OnOpen();
    EXPECT_EQ(window.Errors().back(), "Ошибка при открытии.") << path;
    EXPECT_EQ(ctl.LogText(), log) << "nothing is logged";
    EXPECT_EQ(CubeFileText(ctl.Cube()), Solved());
    EXPECT_TRUE(ctl.NewRun());
    EXPECT_EQ(ctl.Solver().Phase(), 0);
    EXPECT_EQ(ctl.Solver().TurnCount(), 0);
  }
  EXPECT_EQ(window.Errors().size(), 2u);
  EXPECT_TRUE(window.Messages().empty());
}

TEST_F(FileTest, FailedSaveReportsAndKeepsTheState) {
  fs::create_directory(dir / "taken.zlt");
  SmallStep();
  const std::string log = ctl.LogText();
  const std::string cube = CubeFileText(ctl.Cube());
  window.QueueSaveFile((dir / "taken.zlt").string());
  ctl.OnSave();
  EXPECT_EQ(window.Errors(), std::vector<std::string>{"Ошибка при записи."});
  EXPECT_TRUE(fs::is_directory(dir / "taken.zlt"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"taken.zlt"});
  EXPECT_EQ(ctl.LogText(), log);
  EXPECT_EQ(CubeFileText(ctl.Cube()), cube);
  EXPECT_FALSE(ctl.NewRun());
}

// ---- A cube that cannot be assembled ---------------------------------------------------------

struct Unreachable {
  const char* name;
  std::vector<std::pair<int, char>> changes;  // file offset, new digit
  const char* reason;
};
void PrintTo(const Unreachable& c, std::ostream* os) {
  *os << c.name;
}

// Edits of the solved file. Top-front edge [1][2][2]: side 5 top, side 1 front;
// top-back edge [1][2][0]: side 5 top, side 3 back; corner [2][2][2]: 5 top, 1 front, 2 right.
const Unreachable kUnreachable[] = {
    {"centres", {{Offset(1, 1, 2, 1), '3'}}, "центральные наклейки не совпадают с цветами своих граней."},
    {"colour_counts", {{Offset(2, 2, 2, 1), '0'}}, "каждый цвет должен встречаться ровно девять раз."},
    {"pieces",
     {{Offset(1, 2, 2, 5), '3'}, {Offset(1, 2, 0, 3), '5'}},
     "среди рёбер и углов есть несуществующие или повторяющиеся кубики."},
    {"corner_twist",
     {{Offset(2, 2, 2, 5), '1'}, {Offset(2, 2, 2, 1), '2'}, {Offset(2, 2, 2, 2), '5'}},
     "один из углов повёрнут на месте."},
    {"edge_flip",
     {{Offset(1, 2, 2, 5), '1'}, {Offset(1, 2, 2, 1), '5'}},
     "одно из рёбер перевёрнуто на месте."},
    {"parity", {{Offset(1, 2, 2, 1), '3'}, {Offset(1, 2, 0, 3), '1'}}, "два кубика переставлены местами."},
};

class UnreachableFile : public FileTest, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableFile, IsLoadedReportedAndNeverAssembled) {
  std::string bytes = Solved();
  for (const auto& [offset, digit] : GetParam().changes) bytes[static_cast<std::size_t>(offset)] = digit;
  window.QueueOpenFile(Write("bad.zlt", bytes));
  ctl.OnOpen();
  EXPECT_EQ(CubeFileText(ctl.Cube()), bytes) << "the file is loaded as it is";
  EXPECT_EQ(ctl.LogText(), "Файл загружен.\r\n");
  const Message expected{std::string("Этот кубик собрать нельзя: ") + GetParam().reason, "Внимание"};
  EXPECT_EQ(window.Messages(), std::vector<Message>{expected});

  window.ClearCalls();
  ctl.OnSmallStep();
  ctl.OnBigStep();
  ctl.OnAuto();
  EXPECT_FALSE(ctl.IsRunning());
  EXPECT_EQ(window.Messages(), std::vector<Message>(4, expected));
  for (const Call& c : window.Calls()) EXPECT_EQ(c.op, "MessageBox") << "no header, no worker";
  EXPECT_EQ(ctl.LogText(), "Файл загружен.\r\n");
  EXPECT_TRUE(ctl.NewRun());
}

INSTANTIATE_TEST_SUITE_P(Rules, UnreachableFile, ::testing::ValuesIn(kUnreachable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
