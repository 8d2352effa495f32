// Checks that an input is refused with an InputError naming its file, line and problem.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "recognisers/scoring/input_text.h"

namespace scoring {

// A table case: an input's text, and the line and problem its refusal names.
struct InputErrorCase {
    const char* name;
    std::string text;
    int line;
    const char* problem;
};

inline void PrintTo(const InputErrorCase& c, std::ostream* os) {
    *os << c.name;
}

inline void expectInputError(const std::function<void()>& read, const std::string& file, int line,
                             const std::string& problem) {
    try {
        read();
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.line(), line);
        EXPECT_EQ(e.problem(), problem);
    }
}

}  // namespace scoring
