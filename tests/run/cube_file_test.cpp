// The cube file, on its own and through the Open and Save commands.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "run_test_support.h"
#include "tests/temp_folder.h"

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
    ASSERT_FALSE(folder.Path().empty());
    dir = folder.Path();
  }

  std::string Write(const std::string& name, const std::string& bytes) { return folder.Write(name, bytes); }
  static std::string Read(const fs::path& path) { return CTempFolder::Read(path); }
  std::vector<std::string> Entries() const { return folder.Entries(); }
  CCube Loaded(const std::string& bytes, LoadResult expected = LoadResult::kOk) {
    CCube cube;
    EXPECT_EQ(LoadCubeFile(Write("in.zlt", bytes), cube), expected);
    return cube;
  }

  CTempFolder folder{"mirvalda-run"};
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
  cube.SetCubieColor(1, 1, 1, 4, 2);  // an inner side, with a colour no turn puts there
  const std::string path = (dir / "a.zlt").string();
  ASSERT_TRUE(SaveCubeFile(path, cube));
  CCube back;
  ASSERT_EQ(LoadCubeFile(path, back), LoadResult::kOk);
  EXPECT_EQ(CubeFileText(back), CubeFileText(cube));
  EXPECT_EQ(Read(path)[static_cast<std::size_t>(Offset(1, 1, 1, 4))], '2');
}

// The program writes exactly 162 digits 0..5; the reader takes exactly that, with
// white space after it, and refuses everything else without touching the cube.
struct StrictCase {
  const char* name;
  std::string bytes;
  LoadResult result;
  const char* reason;  // after "«path»: "; empty for kOk
};
void PrintTo(const StrictCase& c, std::ostream* os) {
  *os << c.name;
}

std::string With(std::string text, std::size_t at, char byte) {
  text[at] = byte;
  return text;
}

// 162 random digits 0..9 from a fixed seed, and where the first one above 5 is.
std::string RandomDigits() {
  std::mt19937 random(20240611);
  std::string text;
  for (int i = 0; i < kCubeFileSize; ++i) text += static_cast<char>('0' + random() % 10);
  return text;
}
std::string FirstAboveFive(const std::string& text) {
  const std::size_t at = text.find_first_of("6789");
  return "недопустимый байт «" + text.substr(at, 1) + "» на позиции " + std::to_string(at + 1) +
         ": нужны цифры от 0 до 5.";
}

const std::string kTwisted = With(With(Solved(), 0, '5'), 5, '0');
const std::string kRandom = RandomDigits();
const std::string kRandomReason = FirstAboveFive(kRandom);
constexpr std::size_t kSlack = kCubeFileReadLimit - kCubeFileSize;

const StrictCase kStrictCases[] = {
    {"exactly_162", kTwisted, LoadResult::kOk, ""},
    {"final_newline", kTwisted + "\n", LoadResult::kOk, ""},
    {"blank_newline_tab", kTwisted + " \n\t", LoadResult::kOk, ""},
    {"cr_lf", kTwisted + "\r\n", LoadResult::kOk, ""},
    {"white_up_to_the_limit", kTwisted + std::string(kSlack, ' '), LoadResult::kOk, ""},
    {"white_past_the_limit", kTwisted + std::string(kSlack + 1, ' '), LoadResult::kTooLong,
     "файл слишком длинный (больше 4096 байт)."},
    {"ten_megabytes", kTwisted + std::string(10 << 20, '\n'), LoadResult::kTooLong,
     "файл слишком длинный (больше 4096 байт)."},
    {"empty", "", LoadResult::kEmpty, "файл пуст."},
    {"only_a_newline", "\n", LoadResult::kTooShort, "файл слишком короткий: в нём 0 из 162 цифр."},
    {"four_digits_and_newline", "0123\n", LoadResult::kTooShort,
     "файл слишком короткий: в нём 4 из 162 цифр."},
    {"161_digits", Solved().substr(0, 161), LoadResult::kTooShort,
     "файл слишком короткий: в нём 161 из 162 цифр."},
    {"163_digits", Solved() + "0", LoadResult::kTooLong,
     "файл слишком длинный: после 162 цифр идут лишние данные (позиция 163)."},
    {"text_after_newline", Solved() + "\nx", LoadResult::kTooLong,
     "файл слишком длинный: после 162 цифр идут лишние данные (позиция 164)."},
    {"nul_byte", With(Solved(), 10, '\0'), LoadResult::kBadByte,
     "недопустимый байт 0x00 на позиции 11: нужны цифры от 0 до 5."},
    {"digit_6_last", With(Solved(), 161, '6'), LoadResult::kBadByte,
     "недопустимый байт «6» на позиции 162: нужны цифры от 0 до 5."},
    {"letter", With(Solved(), 3, 'x'), LoadResult::kBadByte,
     "недопустимый байт «x» на позиции 4: нужны цифры от 0 до 5."},
    {"blank_among_the_digits", With(Solved(), 100, ' '), LoadResult::kBadByte,
     "недопустимый байт 0x20 на позиции 101: нужны цифры от 0 до 5."},
    {"newline_among_the_digits", With(Solved(), 0, '\n'), LoadResult::kBadByte,
     "недопустимый байт 0x0A на позиции 1: нужны цифры от 0 до 5."},
    {"utf8_text", "Ф" + Solved(), LoadResult::kBadByte,
     "недопустимый байт 0xD0 на позиции 1: нужны цифры от 0 до 5."},
    {"random_digits_0_to_9", kRandom, LoadResult::kBadByte, kRandomReason.c_str()},
};

class StrictFile : public FileTest, public ::testing::WithParamInterface<StrictCase> {};

TEST_P(StrictFile, LoadsExactlyTheDigitsOrRefusesAndKeepsTheCube) {
  const StrictCase& c = GetParam();
  const std::string path = Write("in.zlt", c.bytes);
  ASSERT_EQ(fs::file_size(path), c.bytes.size());
  CCube cube;
  cube.TurnFace(3, true);
  const std::string before = CubeFileText(cube);
  Message why = Message::Value("untouched");
  EXPECT_EQ(LoadCubeFile(path, cube, &why), c.result);
  if (c.result == LoadResult::kOk) {
    EXPECT_EQ(CubeFileText(cube), c.bytes.substr(0, kCubeFileSize));
    EXPECT_EQ(MessageText(why), "untouched");
  } else {
    EXPECT_EQ(CubeFileText(cube), before) << "a refused file changes nothing";
    EXPECT_EQ(MessageText(why), "«" + path + "»: " + c.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, StrictFile, ::testing::ValuesIn(kStrictCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrictText, TheRandomCaseHasADigitAboveFive) {
  // Else the random case would not test what it claims to.
  EXPECT_NE(kRandom.find_first_of("6789"), std::string::npos);
  EXPECT_EQ(kRandom.find_first_not_of("0123456789"), std::string::npos);
}

// Whether the thread tid sleeps in the kernel now, waiting for something (state S).
// Plain system calls into a buffer on the stack: nothing here allocates, so the
// caller never holds a lock that the thread could be waiting for.
bool Sleeps(pid_t tid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", static_cast<int>(tid));
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;  // the thread has ended
  char text[512];
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return false;
  text[n] = '\0';
  // "tid (name) state ...": the name may hold anything, so the state follows the last ')'.
  const char* const name = std::strrchr(text, ')');
  return name != nullptr && name[1] == ' ' && name[2] == 'S';
}

// Loads path on a helper thread and waits for the load to return. A load that waits
// for a writer (a named pipe opened without O_NONBLOCK) shows within milliseconds: its
// thread sleeps in the kernel, look after look, which no step of a load that returns
// by itself does (a moment's wait on a lock of the runtime, a sanitizer's say, ends
// before the next look). Then the failure is recorded and the pipe opened for
// writing, which lets the load go, so that the test ends at once instead of hanging;
// kTimeout stays the far bound.
LoadResult LoadWithoutWaiting(const fs::path& path, CCube& cube, Message& why) {
  std::atomic<pid_t> tid{0};
  std::promise<LoadResult> done;
  std::future<LoadResult> returned = done.get_future();
  std::thread helper([&] {
    tid = ::gettid();
    done.set_value(LoadCubeFile(path.string(), cube, &why));
  });
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  constexpr int kLooks = 10;
  int asleep = 0;  // successive looks that found the load sleeping
  while (returned.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    asleep = tid != 0 && Sleeps(tid) ? asleep + 1 : 0;
    if (asleep == kLooks) {
      ADD_FAILURE() << path << ": the load waited in the kernel (for a writer?)";
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) ::close(writer);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "loading %s did not return within %lld s\n", path.c_str(),
                   static_cast<long long>(kTimeout.count()));
      std::abort();
    }
  }
  helper.join();
  return returned.get();
}

// Things that are not regular files are refused before a byte is read: a named pipe
// with no writer must not hold the caller.
TEST_F(FileTest, ReaderRefusesWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo((dir / "pipe.zlt").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.zlt");
  Write("plain", Solved());
  struct Case {
    fs::path path;
    LoadResult result;
    const char* reason;
  };
  const Case cases[] = {
      {dir / "pipe.zlt", LoadResult::kNotAFile, "это именованный канал, а не обычный файл."},
      {dir / "folder.zlt", LoadResult::kNotAFile, "это папка, а не файл."},
      {"/dev/null", LoadResult::kNotAFile, "это устройство, а не обычный файл."},
      {"/dev/zero", LoadResult::kNotAFile, "это устройство, а не обычный файл."},
      {dir / "missing.zlt", LoadResult::kCannotOpen, "нет такого файла или папки."},
      {dir / "plain" / "a.zlt", LoadResult::kCannotOpen, "часть пути не является папкой."},
  };
  for (const Case& c : cases) {
    CCube cube;
    cube.TurnFace(2, true);
    const std::string before = CubeFileText(cube);
    Message why;
    EXPECT_EQ(LoadWithoutWaiting(c.path, cube, why), c.result) << c.path;
    EXPECT_EQ(MessageText(why), "«" + c.path.string() + "»: " + c.reason);
    EXPECT_EQ(CubeFileText(cube), before) << c.path;
  }
}

TEST(SystemErrorText, NamesTheNumberItHasNoTextFor) {
  EXPECT_EQ(SystemErrorText(EXDEV), "системная ошибка с кодом " + std::to_string(EXDEV) + ".");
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
  Message why;
  const bool saved = SaveCubeFile(path, ctl.Cube(), &why);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(saved);
  EXPECT_EQ(MessageText(why), "«" + path + "»: превышен допустимый размер файла.");
  EXPECT_EQ(Read(path), "precious");
  EXPECT_EQ(Entries(), std::vector<std::string>{"keep.zlt"});
}

TEST_F(FileTest, SaveFailsOnAFolderOrAMissingFolderAndSaysWhy) {
  fs::create_directory(dir / "sub");
  Write("plain", "keep");
  const std::pair<fs::path, const char*> cases[] = {
      {dir / "sub", "это папка, а не файл."},
      {dir / "nowhere" / "a.zlt", "нет такого файла или папки."},
      {dir / "plain" / "a.zlt", "часть пути не является папкой."},
  };
  for (const auto& [path, reason] : cases) {
    Message why;
    EXPECT_FALSE(SaveCubeFile(path.string(), ctl.Cube(), &why)) << path;
    EXPECT_EQ(MessageText(why), "«" + path.string() + "»: " + reason);
  }
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_EQ(Read(dir / "plain"), "keep");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"plain", "sub"}));
}

// Saving over what exists and is not a regular file is refused, and the thing is left
// as it was: a rename would put a file in the place of a named pipe or a device. As
// root a device node is made in the test's folder; otherwise /dev/null stands in, and
// only when this user cannot write to /dev, so that a save that wrongly went ahead
// could not replace it.
TEST_F(FileTest, SaveRefusesWhatIsNotARegularFileAndLeavesItAlone) {
  ASSERT_EQ(::mkfifo((dir / "pipe.zlt").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.zlt");
  fs::create_symlink(dir / "pipe.zlt", dir / "link.zlt");
  const char* const kPipe = "это именованный канал, а не обычный файл.";
  const char* const kDevice = "это устройство, а не обычный файл.";
  std::vector<std::pair<fs::path, const char*>> cases = {
      {dir / "pipe.zlt", kPipe},
      {dir / "folder.zlt", "это папка, а не файл."},
      {dir / "link.zlt", kPipe},  // refused at the link's end
  };
  if (::mknod((dir / "null.zlt").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    cases.emplace_back(dir / "null.zlt", kDevice);
  } else if (::access("/dev", W_OK) != 0) {
    cases.emplace_back("/dev/null", kDevice);
  } else {
    ADD_FAILURE() << "no device node to try: mknod failed and /dev is writable";
  }

  // What lstat tells of each of them: its type and permissions, its inode, and the
  // device it stands for.
  const auto seen = [&cases] {
    std::vector<std::string> all;
    for (const auto& [path, reason] : cases) {
      struct stat status {};
      if (::lstat(path.c_str(), &status) != 0) {
        all.push_back(path.string() + " gone");
        continue;
      }
      all.push_back(path.string() + " mode " + std::to_string(status.st_mode) + " inode " +
                    std::to_string(status.st_ino) + " device " + std::to_string(status.st_rdev));
    }
    return all;
  };
  const std::vector<std::string> before = seen();
  const std::vector<std::string> entries = Entries();
  for (const auto& [path, reason] : cases) {
    Message why;
    EXPECT_FALSE(SaveCubeFile(path.string(), ctl.Cube(), &why)) << path;
    EXPECT_EQ(MessageText(why), "«" + path.string() + "»: " + reason);
    EXPECT_EQ(seen(), before) << "after saving to " << path;
  }
  EXPECT_EQ(Entries(), entries) << "no temporary file is left";
}

// ---- Through the commands ------------------------------------------------------------------

TEST_F(FileTest, SaveAndOpenRestoreAShuffledCube) {
  clock.SetSeconds(99);
  ctl.OnShuffle();
  Finish();
  const std::string shuffled = CubeFileText(ctl.Cube());
  const std::string path = (dir / "cube.zlt").string();
  const std::string log = ctl.LogText();
  ctl.OnSave(path);
  EXPECT_EQ(Read(path), shuffled);
  EXPECT_EQ(ctl.LogText(), log) << "Save writes nothing to the log";

  ctl.OnNew();
  SmallStep();
  ctl.OnOpen(path);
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

// A file that cannot be opened or is not a cube file leaves everything as it was: the
// cube on screen, the solver, the log; the box says which file and why.
TEST_F(FileTest, FailedOpenChangesNothingAndSaysWhy) {
  fs::create_directory(dir / "folder.zlt");
  const std::pair<std::string, const char*> cases[] = {
      {(dir / "missing.zlt").string(), "нет такого файла или папки."},
      {(dir / "folder.zlt").string(), "это папка, а не файл."},
      {Write("empty.zlt", ""), "файл пуст."},
      {Write("short.zlt", "0123"), "файл слишком короткий: в нём 4 из 162 цифр."},
      {Write("nine.zlt", With(Solved(), 7, '9')),
       "недопустимый байт «9» на позиции 8: нужны цифры от 0 до 5."},
  };
  Scramble("1 2 3");
  SmallStep();
  const std::string log = ctl.LogText();
  const std::string cube = CubeFileText(ctl.Cube());
  const int phase = ctl.Solver().Phase();
  const int turns = ctl.Solver().TurnCount();
  std::vector<std::string> expected;
  for (const auto& [path, reason] : cases) {
    window.ClearCalls();
    ctl.OnOpen(path);
    expected.push_back("Ошибка при открытии.\n«" + path + "»: " + reason);
    EXPECT_EQ(window.Errors(), expected);
    EXPECT_EQ(ctl.LogText(), log) << "nothing is logged";
    EXPECT_EQ(CubeFileText(ctl.Cube()), cube) << path;
    EXPECT_FALSE(ctl.NewRun());
    EXPECT_EQ(ctl.Solver().Phase(), phase);
    EXPECT_EQ(ctl.Solver().TurnCount(), turns);
    for (const Call& c : window.Calls()) EXPECT_NE(c.op, "DrawNow") << "the view is not redrawn";
  }
  EXPECT_TRUE(window.Messages().empty());

  // The next step goes on with the same run: no new header of automaton 1.
  ctl.OnSmallStep();
  Finish();
  EXPECT_TRUE(ctl.LogText().starts_with(log));
  EXPECT_EQ(ctl.LogText().find("Автомат #1:", log.size()), std::string::npos);
}

TEST_F(FileTest, FailedSaveReportsAndKeepsTheState) {
  fs::create_directory(dir / "taken.zlt");
  SmallStep();
  const std::string log = ctl.LogText();
  const std::string cube = CubeFileText(ctl.Cube());
  ctl.OnSave((dir / "taken.zlt").string());
  EXPECT_EQ(window.Errors(), std::vector<std::string>{"Ошибка при записи.\n«" + (dir / "taken.zlt").string() +
                                                      "»: это папка, а не файл."});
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
  ctl.OnOpen(Write("bad.zlt", bytes));
  EXPECT_EQ(CubeFileText(ctl.Cube()), bytes) << "the file is loaded as it is";
  EXPECT_EQ(ctl.LogText(), "Файл загружен.\r\n");
  const ShownBox expected{std::string("Этот кубик собрать нельзя: ") + GetParam().reason, "Внимание"};
  EXPECT_EQ(window.Messages(), std::vector<ShownBox>{expected});

  window.ClearCalls();
  ctl.OnSmallStep();
  ctl.OnBigStep();
  ctl.OnAuto();
  EXPECT_FALSE(ctl.IsRunning());
  EXPECT_EQ(window.Messages(), std::vector<ShownBox>(4, expected));
  for (const Call& c : window.Calls()) EXPECT_EQ(c.op, "MessageBox") << "no header, no worker";
  EXPECT_EQ(ctl.LogText(), "Файл загружен.\r\n");
  EXPECT_TRUE(ctl.NewRun());
}

INSTANTIATE_TEST_SUITE_P(Rules, UnreachableFile, ::testing::ValuesIn(kUnreachable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
