#include "run/mastery_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "run/cube_file.h"

namespace {

namespace fs = std::filesystem;

// Enough names for the damaged files of many years; past them nothing is moved.
constexpr int kMostAside = 1000;

bool Taken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// The first free name beside path for a damaged file; empty when none is free.
std::string AsideName(const fs::path& path) {
  for (int n = 1; n <= kMostAside; ++n) {
    const fs::path name = n == 1 ? fs::path(path.string() + ".damaged")
                                 : path.parent_path() / (path.stem().string() + '-' + std::to_string(n) +
                                                         path.extension().string() + ".damaged");
    if (!Taken(name)) return name.string();
  }
  return {};
}

}  // namespace

MasteryFile LoadMasteryFile(const std::string& path) {
  MasteryFile file;
  if (!Taken(path)) return file;
  std::string bytes;
  learn::MasteryRead read;
  if (ReadSmallFile(path, learn::kMasteryReadLimit, bytes) == LoadResult::kOk)
    read = learn::ParseMastery(bytes);
  file.mastery = std::move(read.mastery);
  if (read.whole) {
    file.load = MasteryLoad::kRead;
    return file;
  }
  const std::string aside = AsideName(fs::path(path));
  if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) {
    file.load = MasteryLoad::kStuck;
    return file;
  }
  file.load = MasteryLoad::kSetAside;
  file.aside = aside;
  // The good lines in the file's place at once: a crash before the next save does not
  // lose them, and the next start reads what this one uses.
  if (!file.mastery.cases.empty()) SaveMasteryFile(path, file.mastery);
  return file;
}

bool SaveMasteryFile(const std::string& path, const learn::Mastery& mastery, Message* why) {
  return SaveSmallFile(path, learn::MasteryText(mastery), why);
}
