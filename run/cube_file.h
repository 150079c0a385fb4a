#pragma once

// The cube file (.zlt): the colour code of every side of every cubie as one ASCII
// digit, 162 bytes, in the order x, y, z, side (side innermost); no header.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/message.h"

class CCube;

inline constexpr int kCubeFileSize = 162;
// The most the reader takes from a file: a cube file with a generous tail of white
// space fits many times over, and a huge or endless file costs no more than this.
inline constexpr int kCubeFileReadLimit = 4096;

enum class LoadResult {
  kOk,          // exactly 162 digits 0..5, then nothing but white space
  kCannotOpen,  // the system refused to open the file
  kNotAFile,    // a folder, a named pipe, a device: refused without reading from it
  kReadError,   // a read failed
  kEmpty,       // no bytes at all
  kTooShort,    // fewer than 162 digits, then only white space
  kTooLong,     // more after the 162 digits than white space, or past the read limit
  kBadByte,     // a byte among the 162 that is not a digit 0..5
};

// Loads a cube file into the cube. The file is opened without blocking and read only
// when it is a regular file, at most kCubeFileReadLimit + 1 bytes. The program writes
// exactly 162 digits 0..5, and exactly that is accepted, optionally followed by white
// space (a final newline). On any other result the cube is left as it was and why, if
// given, gets the message that tells the user: the file's name and the reason.
LoadResult LoadCubeFile(const std::string& path, CCube& cube, Message* why = nullptr);

// The same rules for bytes already read; why gets the reason alone, without a name.
LoadResult ParseCubeFile(std::string_view bytes, CCube& cube, Message* why = nullptr);

// The 162 digits of the cube's colour codes.
std::string CubeFileText(const CCube& cube);

// The reading part of LoadCubeFile for any small file the program keeps: at most
// limit + 1 bytes of a regular file (one more than the limit tells a file that is too
// long), opened without blocking. kOk, kCannotOpen, kNotAFile or kReadError; why, if
// given, gets the file's name and the reason.
LoadResult ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes,
                         Message* why = nullptr);
// The writing part of SaveCubeFile for any small file the program keeps: the same
// temporary file, flush and rename, the same refusals.
bool SaveSmallFile(const std::string& path, std::string_view text, Message* why = nullptr);

// Writes the cube to a temporary file in the target's folder, flushes it to the disk
// and renames it over the target, so that a failure never leaves a half-written or
// emptied file behind: the target is then exactly as it was, and the temporary file
// is removed. A symbolic link as target is kept and its destination replaced. A
// target that exists and is not a regular file (a folder, a named pipe, a device,
// also at the end of a link) is refused and left alone. False on any failure; why,
// if given, then gets the file's name and the reason.
bool SaveCubeFile(const std::string& path, const CCube& cube, Message* why = nullptr);

// The reason for a system error number, ending with a full stop; the number itself
// for the ones without words of their own. SystemErrorText says it in Russian.
Message SystemErrorMessage(int error);
std::string SystemErrorText(int error);
