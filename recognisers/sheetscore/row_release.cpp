#include <system_error>

#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {

RowRelease::RowRelease(std::vector<scoring::ResultRow>&& rows) {
    scoring::ExamResults released;
    released.rows = std::move(rows);
    try {
        thread_ = std::thread([released = std::move(released)]() mutable { released = {}; });
    } catch (const std::system_error&) {
        // No thread to be had: the rows went with the thread's work, here and now.
    }
}

RowRelease::~RowRelease() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace sheetscore
