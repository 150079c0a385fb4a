// case: a cube to practise one stage on, as a facelet string.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/console_window.h"
#include "cli/language.h"
#include "learn/practice.h"
#include "model/cube.h"
#include "model/facelets.h"

namespace cli {

namespace {

// Accepts only text that is a number to its last character and fits T: "7a" fails, and so does
// "-1" for the unsigned seed. When no number can be read or it overflows, value keeps what it had.
template <class T>
bool Whole(const std::string& text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int CmdCase(const Args& args) {
  // Empty until --stage is read, which tells a missing option from a given one; the seed has a
  // default instead.
  std::optional<int> stage;
  std::uint64_t seed = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--stage") {
      int value = 0;
      // hasValue is tested first, so args[i + 1] is never read past the end.
      if (!hasValue || !Whole(args[i + 1], value) || value < 1 || value > 7)
        return UsageError(Tr("Cli", "нужен этап от 1 до 7: --stage N"));
      stage = value;
      ++i;
    } else if (args[i] == "--seed") {
      if (!hasValue || !Whole(args[i + 1], seed))
        return UsageError(Tr("Cli", "зерно случая — целое число от 0: --seed S"));
      ++i;
    } else {
      return UsageError(Fill(Tr("Cli", "case не знает «%1»"), {args[i]}));
    }
  }
  if (!stage) return UsageError(Tr("Cli", "нужен этап от 1 до 7: --stage N"));
  // Stages count from 1 on the command line and from 0 here: --stage 7 passes 6.
  const std::optional<CCube> cube = learn::MakeCase(*stage - 1, seed);
  if (!cube) {
    std::cerr << kAppName << ": " << Tr("Cli", "для этого этапа случай не нашёлся: попробуйте другое зерно") << '\n';
    return kUnsolvable;
  }
  std::cout << FormatFacelets(*cube) << '\n';
  return 0;
}

}  // namespace cli
