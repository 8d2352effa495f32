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

// What a program run by runToolCollectingErrors did.
struct ToolRun {
    int status = 0;      // exit status, -1 when a signal ended it
    std::string errors;  // all it wrote to standard error
};

// As runTool, but what the program writes to standard error is collected; it
// is passed on to this process's standard error after the program has ended.
// `environment` ("NAME=value") is set for the program over this process's own.
ToolRun runToolCollectingErrors(const std::string& toolDir, const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment = {});

}  // namespace recognisers
