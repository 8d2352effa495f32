/*
 * Checks CellText against a std::string that gets the same appends, from several starting
 * capacities, and that release() leaves an empty text.
 */
#include "recognisers/sheetscore/cell_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sheetscore {
namespace {

TEST(CellText, KeepsEverythingWrittenAsItGrowsBeyondItsRoom) {
    for (const std::size_t capacity : {0u, 1u, 7u, 1000u}) {
        CellText text(capacity);
        std::string expected;
        for (int i = 0; i < 3000; ++i) {
            const std::string cell = std::to_string(i * 7919);
            text += cell;
            text += ';';
            expected += cell + ';';
            // Room for four is asked but one character kept, so the next append must overwrite the
            // other three.
            char* room = text.room(4);
            room[0] = 'x';
            text.advance(1);
            expected += 'x';
        }
        EXPECT_EQ(text.text(), expected) << capacity;
        text.release();
        EXPECT_EQ(text.text(), "");
    }
}

}  // namespace
}  // namespace sheetscore
