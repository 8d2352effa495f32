#pragma once

#include <fstream>

// The process-wide log stream (log.txt). The front ends open it before the
// first sheet; the recogniser writes its diagnostics to it. Left unopened,
// everything written to it is dropped.
extern std::ofstream out;
