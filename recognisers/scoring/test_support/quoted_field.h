// A field as the sheet map and the results table write it, for tests.
#pragma once

#include <string>
#include <string_view>

#include "recognisers/scoring/delimited_fields.h"

namespace scoring {

inline std::string quotedField(std::string_view field) {
    std::string out;
    appendField(out, field);
    return out;
}

}  // namespace scoring
