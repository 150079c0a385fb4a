// mirvalda-cli render, run as a user runs it; ctest runs this program with no
// display in its environment, so the picture must come without one.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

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

int RunCli(const std::string& args) {
  const int status = std::system((g_cli + ' ' + args + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunCli(c.args), c.status) << c.args;
    EXPECT_FALSE(std::filesystem::exists(Out())) << c.args;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) return 2;
  g_cli = argv[1];
  return RUN_ALL_TESTS();
}
