#pragma once

#include <string>
#include <vector>

namespace recognisers {

// Starts toolDir + "/" + program with the arguments as its argument vector
// (no shell), the standard streams inherited, and waits for it to end.
// Returns its exit status, -1 when a signal ended it. Throws
// std::runtime_error "Cannot start PATH: reason" when it cannot be started.
int runTool(const std::string& toolDir, const std::string& program,
            const std::vector<std::string>& arguments);

}  // namespace recognisers
