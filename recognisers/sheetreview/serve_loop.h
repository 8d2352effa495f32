// Serving the review until Ctrl-C or SIGTERM.
#pragma once

#include <ostream>

#include "recognisers/sheetreview/served_review.h"

namespace sheetreview {

// Serves the review (ReviewServer), writes the address to open to `address` (one line) and a
// hint to `hints`, and returns after SIGINT or SIGTERM once the requests being answered are
// done. A correction is written whole or not at all (write and rename), so the end never
// leaves half of one. Throws std::runtime_error when it cannot listen.
void serveUntilSignalled(ServedReview& review, Language language, std::ostream& address,
                         std::ostream& hints);

}  // namespace sheetreview
