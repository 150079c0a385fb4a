#pragma once

// The core's messages in the tool's language. The libraries under the tool (cube
// files, facelet strings, reachability, system errors) know no toolkit and write their
// messages in Russian; the tool recognises them by their patterns and says them in
// the chosen language. A message of no known pattern stays as it is.

#include <string>

namespace cli {

std::string CoreWords(const std::string& message);

}  // namespace cli
