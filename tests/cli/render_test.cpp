// mirvalda-cli render, run as a user runs it; ctest runs this program with no
// display in its environment, so the picture must come without one.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "view/turn_arrow.h"

namespace {

std::string g_cli;

struct Png {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  std::array<int, 3> At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

bool ReadPng(const std::string& path, Png& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
}

bool IsColour(const std::array<int, 3>& p, const view::Rgb& c) {
  return p == std::array<int, 3>{static_cast<int>(std::lround(c.r * 255.0f)),
                                 static_cast<int>(std::lround(c.g * 255.0f)),
                                 static_cast<int>(std::lround(c.b * 255.0f))};
}

int RunCli(const std::string& args) {
  const int status = std::system((g_cli + ' ' + args + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the tool prints on stdout, without the final newline.
std::string CliOutput(const std::string& args) {
  std::string out;
  if (FILE* pipe = ::popen((g_cli + ' ' + args + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Where a point of the front plane (9.6 units from the eye, 45° field of view)
// lands in a picture of this size with the start-up view.
std::pair<int, int> FrontPoint(int width, int height, float x, float y) {
  const double scale = height / 2.0 / (9.6 * std::tan(22.5 * std::numbers::pi / 180.0));
  return {static_cast<int>(std::lround(width / 2.0 + x * scale)),
          static_cast<int>(std::lround(height / 2.0 - y * scale))};
}

class Render : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("mirvalda-render-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Out(const char* name = "cube.png") { return (dir / name).string(); }
};

TEST(RenderEnvironment, HasNoDisplay) {
  EXPECT_EQ(std::getenv("DISPLAY"), nullptr);
  EXPECT_EQ(std::getenv("WAYLAND_DISPLAY"), nullptr);
}

TEST_F(Render, CentreIsTheFrontFaceBlue) {
  ASSERT_EQ(RunCli("render --size 160x120 -o " + Out()), 0);
  Png png;
  ASSERT_TRUE(ReadPng(Out(), png));
  EXPECT_EQ(png.width, 160);
  EXPECT_EQ(png.height, 120);
  EXPECT_EQ(png.At(80, 60), (std::array<int, 3>{0, 0, 255}));
  // Outside the cube: the black background.
  EXPECT_EQ(png.At(2, 2), (std::array<int, 3>{0, 0, 0}));
}

// After R the front's right column shows the bottom's white; its left column stays
// blue. The same through a facelet string of that cube.
TEST_F(Render, MovesAndFaceletsChangeThePicture) {
  const std::string afterR = "UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB";
  for (const std::string& cube : {std::string("R"), "--facelets " + afterR}) {
    ASSERT_EQ(RunCli("render --size 200x150 " + cube + " -o " + Out()), 0) << cube;
    Png png;
    ASSERT_TRUE(ReadPng(Out(), png));
    const auto [rx, ry] = FrontPoint(200, 150, 0.8f, 0.8f);
    const auto [lx, ly] = FrontPoint(200, 150, -0.8f, 0.8f);
    EXPECT_EQ(png.At(rx, ry), (std::array<int, 3>{255, 255, 255})) << cube;
    EXPECT_EQ(png.At(lx, ly), (std::array<int, 3>{0, 0, 255})) << cube;
    EXPECT_EQ(png.At(100, 75), (std::array<int, 3>{0, 0, 255})) << cube;
  }
}

// render takes a cube as every command does, a shuffle too: the shuffled cube, the
// one that facelets --shuffle gives, with moves after it.
TEST_F(Render, ShuffleDrawsTheShuffledCube) {
  const std::string shuffled = CliOutput("facelets --shuffle 777 R");
  ASSERT_EQ(shuffled.size(), 54u);
  ASSERT_EQ(RunCli("render --size 160x120 --view 25,-35 --shuffle 777 R -o " + Out("shuffle.png")), 0);
  ASSERT_EQ(RunCli("render --size 160x120 --view 25,-35 --facelets " + shuffled + " -o " + Out("same.png")), 0);
  ASSERT_EQ(RunCli("render --size 160x120 --view 25,-35 R -o " + Out("unshuffled.png")), 0);
  Png shuffle, same, unshuffled;
  ASSERT_TRUE(ReadPng(Out("shuffle.png"), shuffle));
  ASSERT_TRUE(ReadPng(Out("same.png"), same));
  ASSERT_TRUE(ReadPng(Out("unshuffled.png"), unshuffled));
  EXPECT_EQ(shuffle.rgb, same.rgb);
  EXPECT_NE(shuffle.rgb, unshuffled.rgb);
}

// A turned view shows more than the front: the top's yellow comes into view.
TEST_F(Render, ViewAnglesTurnTheCube) {
  ASSERT_EQ(RunCli("render --size 200x150 --view 30,-40 -o " + Out()), 0);
  Png png;
  ASSERT_TRUE(ReadPng(Out(), png));
  // The top face is lit at a slant: yellow, a little darker than head-on.
  int yellow = 0;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      const std::array<int, 3> p = png.At(x, y);
      if (p[0] > 150 && p[0] == p[1] && p[2] < 30) ++yellow;
    }
  EXPECT_GT(yellow, 100);
}

TEST_F(Render, BadCallsAreRefusedAndWriteNothing) {
  const struct {
    std::string args;
    int status;
  } cases[] = {
      {"render -o " + Out(), 2},
      {"render --size 0x10 -o " + Out(), 2},
      {"render --size 10x9000 -o " + Out(), 2},
      {"render --size 10 -o " + Out(), 2},
      {"render --size 10x10", 2},
      {"render --size 10x10 --view 30 -o " + Out(), 2},
      {"render --size 10x10 7 -o " + Out(), 2},
      {"render --size 10x10 --zlt " + Out("none.zlt") + " -o " + Out(), 3},
      {"render --size 10x10 -o " + (dir / "no" / "cube.png").string(), 3},
      {"render --size 10x10 -o " + Out() + " --arrow", 2},
      {"render --size 10x10 --arrow R2 -o " + Out(), 2},
      {"render --size 10x10 --arrow \"R U\" -o " + Out(), 2},
      {"render --size 10x10 --arrow 7 -o " + Out(), 2},
      {"render --size 10x10 --arrow r -o " + Out(), 2},
      {"render --size 10x10 --arrow \"\" -o " + Out(), 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunCli(c.args), c.status) << c.args;
    EXPECT_FALSE(std::filesystem::exists(Out())) << c.args;
  }
}

// The arrow takes a move in either notation, changes nothing but its own pixels, and
// a picture without it has none of its colour.
TEST_F(Render, ArrowInEitherNotation) {
  ASSERT_EQ(RunCli("render --size 240x180 --view 25,-35 -o " + Out("plain.png")), 0);
  Png plain;
  ASSERT_TRUE(ReadPng(Out("plain.png"), plain));
  int plainArrow = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x) plainArrow += IsColour(plain.At(x, y), view::kArrowColour);
  EXPECT_EQ(plainArrow, 0);
  for (const auto& [letter, digit] : {std::pair{"\"R'\"", "\"3'\""}, {"F", "2"}, {"B", "4"}}) {
    ASSERT_EQ(RunCli(std::string("render --size 240x180 --view 25,-35 --arrow ") + letter + " -o " + Out()),
              0);
    ASSERT_EQ(
        RunCli(std::string("render --size 240x180 --view 25,-35 --arrow ") + digit + " -o " + Out("d.png")),
        0);
    Png png, same;
    ASSERT_TRUE(ReadPng(Out(), png));
    ASSERT_TRUE(ReadPng(Out("d.png"), same));
    EXPECT_EQ(png.rgb, same.rgb) << letter;
    int arrow = 0, foreign = 0;
    for (int y = 0; y < png.height; ++y)
      for (int x = 0; x < png.width; ++x) {
        if (png.At(x, y) == plain.At(x, y)) continue;
        if (IsColour(png.At(x, y), view::kArrowColour))
          ++arrow;
        else if (!IsColour(png.At(x, y), view::kArrowOutline))
          ++foreign;
      }
    EXPECT_GT(arrow, 100) << letter;
    EXPECT_EQ(foreign, 0) << letter;
  }
}

// On the front face at start-up, seen head on in the middle of the picture: going
// clockwise on the screen from the arrow's head, its gap comes next for F and
// last for F'. The head is the part furthest across the shaft's circle.
TEST_F(Render, ArrowOnTheFrontFaceTurnsItsWay) {
  for (const auto& [move, clockwise] : {std::pair{"F", true}, {"\"F'\"", false}, {"2", true}}) {
    ASSERT_EQ(RunCli(std::string("render --size 320x240 --arrow ") + move + " -o " + Out()), 0);
    Png png;
    ASSERT_TRUE(ReadPng(Out(), png));
    constexpr int kBins = 36;
    int perBin[kBins] = {};
    std::vector<double> angle, radius;
    for (int y = 0; y < png.height; ++y)
      for (int x = 0; x < png.width; ++x) {
        if (!IsColour(png.At(x, y), view::kArrowColour)) continue;
        // Clockwise on the screen: y grows downwards.
        const double a = std::atan2(y + 0.5 - png.height / 2.0, x + 0.5 - png.width / 2.0);
        angle.push_back(a);
        radius.push_back(std::hypot(y + 0.5 - png.height / 2.0, x + 0.5 - png.width / 2.0));
        ++perBin[static_cast<int>((a + std::numbers::pi) / (2 * std::numbers::pi) * kBins) % kBins];
      }
    ASSERT_GT(angle.size(), 300u) << move;
    int gapStart = 0, gapLength = 0;
    for (int start = 0; start < kBins; ++start) {
      int length = 0;
      while (length < kBins && perBin[(start + length) % kBins] == 0) ++length;
      if (length > gapLength) gapLength = length, gapStart = start;
    }
    ASSERT_GE(gapLength, 3) << move;
    const double gap = (gapStart + gapLength / 2.0) / kBins * 2 * std::numbers::pi - std::numbers::pi;
    std::vector<double> sorted = radius;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    const double middle = sorted[sorted.size() / 2];
    double widest = 0;
    for (double r : radius) widest = std::max(widest, std::abs(r - middle));
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < angle.size(); ++i)
      if (std::abs(radius[i] - middle) > 0.6 * widest) sx += std::cos(angle[i]), sy += std::sin(angle[i]);
    const double ahead = std::fmod(gap - std::atan2(sy, sx) + 4 * std::numbers::pi, 2 * std::numbers::pi);
    if (clockwise)
      EXPECT_LT(ahead, std::numbers::pi / 2) << move;
    else
      EXPECT_GT(ahead, 3 * std::numbers::pi / 2) << move;
  }
}

// --letters and --orange as a user gives them: in any order among the other
// arguments, each changing the picture its own way (the pictures are checked in
// full by the view's own tests).
TEST_F(Render, LettersAndOrangeOptions) {
  const std::string common = "render --size 240x180 --view 25,-35 ";
  const struct {
    std::string args;
    bool letters, orange;
  } cases[] = {
      {"", false, false},
      {"--letters", true, false},
      {"--orange", false, true},
      {"--orange --letters", true, true},
      {"R2 --letters L2 --orange R2 L2", true, true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RunCli(common + c.args + " -o " + Out()), 0) << c.args;
    Png png;
    ASSERT_TRUE(ReadPng(Out(), png));
    int marks = 0, magenta = 0, orange = 0;
    for (int y = 0; y < png.height; ++y)
      for (int x = 0; x < png.width; ++x) {
        const std::array<int, 3> p = png.At(x, y);
        marks += IsColour(p, view::kLetterDark) || IsColour(p, view::kLetterLight);
        // Shaded magenta keeps blue over green; shaded orange has no blue.
        magenta += p[0] > 60 && p[2] > 2 * p[1] && p[2] > p[0] / 2;
        orange += p[0] > 100 && p[2] == 0 && p[1] > p[0] / 3 && p[1] < p[0] * 2 / 3;
      }
    EXPECT_EQ(marks > 100, c.letters) << c.args << ": " << marks;
    EXPECT_EQ(magenta == 0, c.orange) << c.args << ": " << magenta;
    EXPECT_EQ(orange > 500, c.orange) << c.args << ": " << orange;
  }
}

// --learn: the picture learn mode shows before the next step that changes the cube.
// On a cube whose cross is whole (R U R' takes a bottom corner away and leaves the
// cross), that is a step of the bottom corners: seen head on, the front's centre keeps
// its full blue and its cross edge's sticker is done, a paler blue; the middle row
// holds edges of later stages, grey; the step's pieces have their outline, and the
// arrow of its first turn is there.
TEST_F(Render, LearnDrawsTheFirstStepMasked) {
  ASSERT_EQ(RunCli("render --size 300x300 --view 0,0 --learn \"R U R'\" -o " + Out()), 0);
  Png png;
  ASSERT_TRUE(ReadPng(Out(), png));
  const auto [cx, cy] = FrontPoint(300, 300, 0.0f, 0.0f);
  EXPECT_TRUE(IsColour(png.At(cx, cy), view::kPalette[1])) << png.At(cx, cy)[2];
  const auto [bx, by] = FrontPoint(300, 300, 0.0f, -0.8f);
  const view::Rgb pale = view::LookColour(view::StickerLook::kPale, view::kPalette[1]);
  const std::array<int, 3> edge = png.At(bx, by);
  EXPECT_TRUE(std::abs(edge[0] - pale.r * 255) <= 1 && std::abs(edge[1] - pale.g * 255) <= 1 &&
              std::abs(edge[2] - pale.b * 255) <= 1 && edge[0] == edge[1] && edge[2] > edge[0])
      << png.At(bx, by)[0] << ' ' << png.At(bx, by)[1] << ' ' << png.At(bx, by)[2];
  for (const float x : {-0.8f, 0.8f}) {
    // Off the middle of the sticker, where an arrow along the row would run.
    const auto [ex, ey] = FrontPoint(300, 300, x, 0.2f);
    EXPECT_TRUE(IsColour(png.At(ex, ey), view::kNotYetGrey)) << x;
  }
  int outline = 0, arrow = 0;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      outline += IsColour(png.At(x, y), view::kFocusOutline);
      arrow += IsColour(png.At(x, y), view::kArrowColour);
    }
  EXPECT_GT(outline, 50);
  EXPECT_GT(arrow, 50);

  // Without --learn: the plain picture.
  ASSERT_EQ(RunCli("render --size 300x300 --view 0,0 \"R U R'\" -o " + Out("plain.png")), 0);
  Png plain;
  ASSERT_TRUE(ReadPng(Out("plain.png"), plain));
  EXPECT_NE(plain.rgb, png.rgb);

  // Without --view, from the step's hold: another picture, the step's pieces still outlined.
  ASSERT_EQ(RunCli("render --size 300x300 --learn \"R U R'\" -o " + Out("hold.png")), 0);
  Png hold;
  ASSERT_TRUE(ReadPng(Out("hold.png"), hold));
  EXPECT_NE(hold.rgb, png.rgb);
  int holdOutline = 0;
  for (int y = 0; y < hold.height; ++y)
    for (int x = 0; x < hold.width; ++x) holdOutline += IsColour(hold.At(x, y), view::kFocusOutline);
  EXPECT_GT(holdOutline, 50);
}

// An assembled cube has no step: --learn draws it as it is. A cube that cannot be
// assembled is refused as solve refuses it, and no picture is written.
TEST_F(Render, LearnOnAssembledAndImpossibleCubes) {
  ASSERT_EQ(RunCli("render --size 160x120 --view 25,-35 --learn -o " + Out("learn.png")), 0);
  ASSERT_EQ(RunCli("render --size 160x120 --view 25,-35 -o " + Out("plain.png")), 0);
  Png learn, plain;
  ASSERT_TRUE(ReadPng(Out("learn.png"), learn));
  ASSERT_TRUE(ReadPng(Out("plain.png"), plain));
  EXPECT_EQ(learn.rgb, plain.rgb);
  // Two corner stickers swapped by hand: no turns give that.
  const std::string swapped = "UUUUUUUUFRRRRRRRRRUFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";
  EXPECT_EQ(RunCli("render --size 160x120 --learn --facelets " + swapped + " -o " + Out()), 1);
  EXPECT_FALSE(std::filesystem::exists(Out()));
  EXPECT_EQ(RunCli("render --size 160x120 --facelets " + swapped + " -o " + Out()), 0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) return 2;
  g_cli = argv[1];
  // One sample a pixel: these tests tell the arrow, the letters and the colours apart
  // by their exact values, which smoothed edges blend (the view's tests count those).
  setenv("MIRVALDA_SAMPLES", "1", 1);
  return RUN_ALL_TESTS();
}
