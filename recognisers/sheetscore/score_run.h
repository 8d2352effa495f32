// One run of sheetscore in the recognisers' working directory.
#pragma once

#include <iostream>

#include "recognisers/sheetscore/score_options.h"

namespace sheetscore {

// Exit statuses.
inline constexpr int done = 0;
inline constexpr int unusableInput = 1;
inline constexpr int badCommandLine = 2;
inline constexpr int failedWrite = 3;

// Reads the key, the maps, the corrections and records.txt, scores the exam and writes the
// results; warnings and errors go to `err`, the summary to `out`, progress to `err` when
// `progress` is set. Returns the exit status.
int runScoring(const Options& options, std::ostream& out, std::ostream& err, bool progress);

}  // namespace sheetscore
