#pragma once

#include <functional>
#include <string>

namespace sheetform {

// Where a run's warnings go as they arise (a line each, for standard error): before any refusal
// that follows them, so that a doubtful protocol line is seen with the error it leads to.
using Warn = std::function<void(const std::string& line)>;

}  // namespace sheetform
