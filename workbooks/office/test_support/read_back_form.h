#pragma once
// The text a formula written through withBooleanCalls reads back as from a saved Excel 97
// workbook, which keeps no blanks outside string literals: what the tests compare a saved cell
// with.

#include <string>
#include <string_view>

#include "workbooks/office/formula_text.h"

namespace office {

inline std::string readBackForm(std::string_view formula) {
    std::string compact;
    bool inLiteral = false;
    for (const char c : withBooleanCalls(formula)) {
        if (c == '"')
            inLiteral = !inLiteral;
        if (inLiteral || c != ' ')
            compact += c;
    }
    return compact;
}

}  // namespace office
