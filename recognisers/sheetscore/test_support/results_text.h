// The whole of wyniki.csv in memory, for tests.
#pragma once

#include <string>
#include <string_view>

#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {

// wyniki.csv as writeResultsCsv hands it over, its rows made on up to `threads` threads.
inline std::string resultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                              unsigned threads = 0) {
    std::string csv;
    writeResultsCsv(
        key, results, [&](std::string_view part) { csv += part; }, [] {}, threads);
    return csv;
}

}  // namespace sheetscore
