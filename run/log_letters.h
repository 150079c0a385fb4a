#pragma once

// The log shown with letters in place of face digits: display only, the log's own
// text is never changed.

#include <string>

// Rewrites the moves of every step line ("Шаг N: 2' 6 ", in either case, since the
// log box shows capitals) from digits to letters: "Шаг N: F' U ". Only whole move
// tokens after the line's first ": " change, and only their digit; headers, counts,
// the other lines and every other byte (CR LF included) stay as they are.
std::string LogToLetters(const std::string& log);
