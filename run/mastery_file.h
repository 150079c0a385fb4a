#pragma once

// The learner's mastery record (learn/mastery.h) kept in a file of its own beside the
// kept cube, written as the cube is: to a temporary file renamed over the former one,
// so that a crash leaves the whole former record or the whole new one. A file that
// cannot be read whole is not thrown away: it is moved aside under a name of its own,
// and its good lines are kept.

#include <string>

#include "learn/mastery.h"
#include "model/message.h"

enum class MasteryLoad {
  kNone,      // no file: a first start, an empty record
  kRead,      // the file read whole
  kSetAside,  // damaged or unreadable: moved aside, its good lines kept and written in its place
  kStuck,     // damaged or unreadable, and it could not be moved: its good lines kept; left as it is
};

struct MasteryFile {
  learn::Mastery mastery;
  MasteryLoad load = MasteryLoad::kNone;
  std::string aside;  // where the damaged file went (kSetAside), else empty
};

// Reads the record at path, at most kMasteryReadLimit + 1 bytes of a regular file. A
// damaged file goes to path + ".damaged" ("mastery.txt.damaged"), or, when that is
// taken, to "mastery-2.txt.damaged", "mastery-3.txt.damaged" and so on; anything in
// the place of the file that is not one (a folder, a named pipe) is moved aside
// unread. Never fails: the record is then the good lines, or empty.
MasteryFile LoadMasteryFile(const std::string& path);

// Writes the record safely (SaveSmallFile); false, with why, if given, when it could
// not be written: the former file is then as it was.
bool SaveMasteryFile(const std::string& path, const learn::Mastery& mastery, Message* why = nullptr);
