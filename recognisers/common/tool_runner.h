#pragma once

#include <string>
#include <vector>

namespace recognisers {

// Starts toolDir + "/" + program with the arguments as its argument vector
// (no shell), the standard streams inherited, and waits for it to end. Its
// exit status is not examined; a program that cannot be started is reported
// on standard error and otherwise ignored like a failed one.
void runTool(const std::string& toolDir, const std::string& program,
             const std::vector<std::string>& arguments);

}  // namespace recognisers
