// The two roundings of the recognition measures.
#pragma once

#include <algorithm>

namespace recognition {

// The integer part of z + 0.5 (truncation towards zero), limited to +-2^30 so that
// pixel arithmetic on the result cannot overflow.
inline int rounded(double z) {
    return static_cast<int>(std::clamp(z + 0.5, -1073741824.0, 1073741824.0));
}

// The integer part of z.
inline int truncated(double z) {
    return static_cast<int>(z);
}

}  // namespace recognition
