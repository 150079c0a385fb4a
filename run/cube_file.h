#pragma once

// The cube file (.zlt): the colour code of every side of every cubie as one ASCII
// digit, 162 bytes, in the order x, y, z, side (side innermost); no header.

#include <string>

class CCube;

inline constexpr int kCubeFileSize = 162;

enum class LoadResult {
  kOk,          // the file was read (also a short one: the sides beyond it keep their solved colours)
  kCannotOpen,  // the file could not be opened; the cube is solved
  kReadError,   // a read failed; the values read before it are stored
};

// Init()s the cube, then stores the colour code of each of the file's first 162
// bytes; a byte that is not a digit gives 0, and bytes after the 162nd are ignored.
LoadResult LoadCubeFile(const std::string& path, CCube& cube);

// The 162 digits of the cube's colour codes.
std::string CubeFileText(const CCube& cube);

// Writes the cube to a temporary file in the target's folder and renames it over the
// target, so that a failure never leaves a half-written or emptied file behind: the
// target is then exactly as it was, and the temporary file is removed. A symbolic
// link as target is kept and its destination replaced. False on any failure.
bool SaveCubeFile(const std::string& path, const CCube& cube);
