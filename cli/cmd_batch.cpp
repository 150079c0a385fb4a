// batch: assemble a cube per line of standard input, on every core.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "cli/commands.h"
#include "cli/console_window.h"
#include "cli/language.h"
#include "i18n/message_words.h"
#include "run/batch.h"
#include "run/cube_file.h"

namespace cli {

namespace {

// The whole text must be a number: "8x" stops at x, so ptr != end and it is refused. A number out
// of range, such as "0", is still stored in jobs before the false return, so jobs may be used only
// after true.
bool ParseJobs(const std::string& text, int& jobs) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, jobs);
  return ec == std::errc() && ptr == end && jobs >= 1 && jobs <= kBatchJobsMost;
}

}  // namespace

int CmdBatch(const Args& args) {
  // hardware_concurrency may return 0 when the count is unknown, hence the raise to 1 below.
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  if (jobs < 1) jobs = 1;
  if (jobs > kBatchJobsMost) jobs = kBatchJobsMost;
  bool jobsGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A second --jobs, a missing value and a bad one all fail this test and fall to the next
    // branch, which ends the command with a usage error.
    if (args[i] == "--jobs" && !jobsGiven && i + 1 < args.size() && ParseJobs(args[i + 1], jobs)) {
      jobsGiven = true;
      ++i;
    } else if (args[i] == "--jobs") {
      return UsageError(Fill(Tr("Cli", "после --jobs нужно одно число потоков от 1 до %1."),
                        {std::to_string(kBatchJobsMost)}));
    } else {
      return UsageError(
          Fill(Tr("Cli", "batch читает кубики со стандартного ввода и не принимает «%1»."), {args[i]}));
    }
  }

  CBatchLineReader reader(STDIN_FILENO);
  int writeError = 0;  // set on the writing thread, read once it has ended
  // errno is copied at once, before another library call can change it.
  const auto wrote = [&writeError](bool ok) {
    if (!ok) writeError = errno;
    return ok;
  };
  BatchIo io;
  io.next = [&reader](BatchLine& line) { return reader.Next(line); };
  io.write = [&wrote](std::string_view answer) {
    return wrote(std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size());
  };
  // The reason of an error line is for a person, the rest of the answers for scripts.
  io.say = [](const Message& why) { return SayMessage(why); };
  // Output is buffered, so a failed write may show only at the flush; its result goes through
  // wrote too.
  io.flush = [&wrote] { return wrote(std::fflush(stdout) == 0); };
  const BatchSummary summary = RunBatch(io, jobs);

  if (summary.writeFailed) {
    std::cerr << kAppName << ": "
              << Fill(Tr("Cli", "не удалось записать ответы: %1"),
                      {SayMessage(SystemErrorMessage(writeError))})
              << '\n';
    return kFileError;
  }
  if (reader.Error() != 0) {
    std::cerr << kAppName << ": "
              << Fill(Tr("Cli", "не удалось прочитать стандартный ввод: %1"),
                      {SayMessage(SystemErrorMessage(reader.Error()))})
              << '\n';
    return kFileError;
  }
  // Failed output and input come first, then bad lines, then unsolved cubes: one error line among
  // three unsolved cubes gives kUsage.
  if (summary.errors > 0) return kUsage;
  return summary.unsolved > 0 ? kUnsolvable : 0;
}

}  // namespace cli
