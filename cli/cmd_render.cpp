// render: a picture of the cube, drawn with no display, as a PNG file.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/console_window.h"
#include "cli/cube_args.h"
#include "cli/language.h"
#include "cli/offscreen_gl.h"
#include "i18n/message_words.h"
#include "learn/explain.h"
#include "learn/frame.h"
#include "learn/lesson.h"
#include "learn/timeline.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/reach_message.h"
#include "solver/plan.h"
#include "view/cube_draw.h"
#include "view/layer_view.h"
#include "view/turn_arrow.h"

namespace cli {

namespace {

constexpr int kMaxSide = 8192;

// Takes "name VALUE" out of args. Nothing when name is absent; missing holds true
// when name was given without a value.
std::optional<std::string> TakeOption(Args& args, const std::string& name, bool& missing) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end()) return std::nullopt;
  if (at + 1 == args.end()) {
    missing = true;
    args.erase(at);
    return std::nullopt;
  }
  std::string value = *(at + 1);
  args.erase(at, at + 2);
  return value;
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "AxB" with the separator sep: two numbers.
template <class T>
bool ParsePair(const std::string& text, char sep, T& a, T& b) {
  const std::size_t at = text.find(sep);
  if (at == std::string::npos) return false;
  return ParseNumber(std::string_view(text).substr(0, at), a) &&
         ParseNumber(std::string_view(text).substr(at + 1), b);
}

// Takes the flag name out of args; whether it was there.
bool TakeFlag(Args& args, const std::string& name) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end()) return false;
  args.erase(at);
  return true;
}

}  // namespace

int CmdRender(const Args& given) {
  Args args = given;
  bool missing = false;
  const std::optional<std::string> size = TakeOption(args, "--size", missing);
  if (missing || !size)
    return UsageError(Tr("Cli", "нужен размер картинки: --size ШИРИНАxВЫСОТА, например --size 640x480"));
  int width = 0;
  int height = 0;
  if (!ParsePair(*size, 'x', width, height) || width < 1 || height < 1 || width > kMaxSide ||
      height > kMaxSide)
    return UsageError(
        Fill(Tr("Cli", "размер «%1» не годится: ШИРИНАxВЫСОТА, от 1 до 8192 точек каждая"), {*size}));
  const std::optional<std::string> output = TakeOption(args, "-o", missing);
  if (missing || !output || output->empty()) return UsageError(Tr("Cli", "нужен файл картинки: -o ФАЙЛ.png"));
  float angleX = 0.0f;
  float angleY = 0.0f;
  bool viewGiven = false;
  if (const std::optional<std::string> turn = TakeOption(args, "--view", missing); turn || missing) {
    viewGiven = true;
    if (missing || !ParsePair(*turn, ',', angleX, angleY) || !std::isfinite(angleX) || !std::isfinite(angleY))
      return UsageError(
          Tr("Cli", "поворот вида задаётся двумя числами градусов: --view X,Y, например --view 30,-40"));
  }

  std::optional<view::TurnArrow> arrow;
  if (const std::optional<std::string> move = TakeOption(args, "--arrow", missing); move || missing) {
    if (missing)
      return UsageError(Tr("Cli", "нужен ход стрелки: --arrow ХОД, например --arrow R' или --arrow 3'"));
    // The arrow shows one quarter turn; a half turn is two of them.
    const ParseResult parsed = ParseMoves(*move);
    if (!parsed.ok || parsed.moves.size() != 1)
      return UsageError(Fill(
          Tr("Cli", "ход стрелки «%1» не годится: нужен один поворот грани на четверть оборота"), {*move}));
    arrow = view::TurnArrow{parsed.moves.front().face, parsed.moves.front().dir};
  }

  view::DrawOptions options;
  options.letters = TakeFlag(args, "--letters");
  options.orange = TakeFlag(args, "--orange");
  const bool learn = TakeFlag(args, "--learn");

  CCube cube;
  // Any colouring can be drawn, also one that turns cannot give.
  if (const int status = CubeFromArgs(args, cube, true); status != 0) return status;

  // The lesson's first step, as learn mode shows it: from the step's hold (unless a
  // view was given), its stage's pieces, its focus and its first turn's arrow (unless
  // one was given).
  std::optional<view::Quat> hold;
  if (learn) {
    const SolutionPlan plan = PlanSolution(cube);
    if (plan.rule != ReachRule::kReachable) {
      // As plan and solve say it.
      std::cerr << SayMessage(Message::Of(MessageId::kCaption)) << ": " << SayMessage(ReachMessage(plan.rule))
                << '\n';
      return kUnsolvable;
    }
    const learn::LessonTrack track = learn::TrackOf(plan, false);
    const CTimeline timeline(track.plan);
    if (!timeline.Formulas().empty()) {
      const learn::LearnFrame frame = learn::FrameAt(timeline, track.words);
      options.mask = frame.mask;
      if (!arrow && frame.next) arrow = view::TurnArrow{frame.next->face, frame.next->dir};
      if (!viewGiven) hold = view::HoldView(track.fronts.front());
    }
  }

  Picture picture;
  std::string why;
  if (!RenderCube(cube, width, height, angleX, angleY, picture, why,
                  {nullptr, arrow ? &*arrow : nullptr, &options, hold ? &*hold : nullptr})) {
    std::cerr << kAppName << ": " << Tr("Cli", why.c_str()) << '\n';
    return kNoOffscreenGL;
  }
  Message unwritten;
  if (!WritePng(*output, picture, unwritten)) {
    std::cerr << kAppName << ": " << Fill(Tr("Cli", "картинку записать нельзя: %1"), {SayMessage(unwritten)})
              << '\n';
    return kFileError;
  }
  return 0;
}

}  // namespace cli
