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

// Whether the text reads as English: no Polish letter and no Polish opening quotation mark
// outside its quoted parts (“...”), which repeat what the input holds.
inline bool readsAsEnglish(std::string text) {
    for (std::size_t open; (open = text.find("“")) != std::string::npos;) {
        const std::size_t close = text.find("”", open);
        text.erase(open, close == std::string::npos ? std::string::npos : close + 3 - open);
    }
    for (const char* polish : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń",
                               "Ó", "Ś", "Ź", "Ż", "„"}) {
        if (text.find(polish) != std::string::npos)
            return false;
    }
    return true;
}

// The refusal names the file, the line and the Polish problem, and has an English text of its
// own in the same form.
inline void expectInputError(const std::function<void()>& read, const std::string& file, int line,
                             const std::string& problem) {
    try {
        read();
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        const std::string number = std::to_string(line);
        const std::string where = line > 0 ? file + ", wiersz " + number + ": " : file + ": ";
        const std::string whereEnglish = line > 0 ? file + ", line " + number + ": " : file + ": ";
        EXPECT_EQ(e.message().polish, where + problem);
        EXPECT_EQ(e.message().polish, e.what());
        ASSERT_TRUE(e.message().english.starts_with(whereEnglish)) << e.message().english;
        const std::string englishProblem = e.message().english.substr(whereEnglish.size());
        EXPECT_NE(englishProblem, problem);
        EXPECT_TRUE(readsAsEnglish(englishProblem)) << englishProblem;
    }
}

}  // namespace scoring
