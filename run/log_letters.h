#pragma once

// The log shown with letters in place of face digits: display only, the log's own
// text is never changed.

#include <string>

// Rewrites the moves of every step line ("Шаг N: 2' 6 ", in either case, since the
// log box shows capitals) from digits to letters: "Шаг N: F' U ". Only whole move
// tokens after the line's first ": " change (the same for the lines of turns by hand,
// "Вручную: 3' ", and of typed moves, "Ходы: 3 6 "), and only their digit; headers, counts,
// the other lines and every other byte (CR LF included) stay as they are.
std::string LogToLetters(const std::string& log);

// The same for a piece appended to a log whose last, unfinished line so far is
// lineSoFar (everything after its last "\n"): the piece as it shows in letters. Each
// digit becomes one letter, so the piece keeps its length.
std::string LogPieceToLetters(const std::string& lineSoFar, const std::string& piece);
