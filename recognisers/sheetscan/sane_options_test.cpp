/*
 * Checks that parseOptionList cuts an option text into name and value pairs, and that it throws
 * for a piece that gives no name; no device takes part.
 */
#include "recognisers/sheetscan/sane_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace scanning {

namespace {

TEST(OptionList, SplitsNameValuePairsAndSkipsEmptyPieces) {
    // Only the first "=" of a piece divides it, so "note=x=y" gives the value "x=y".
    const std::vector<OptionSetting> expected = {{"filename", "/data/a b.pbm"},
                                                 {"source", "Automatic Document Feeder"},
                                                 {"note", "x=y"},
                                                 {"empty", ""}};
    EXPECT_EQ(parseOptionList(
                  "filename=/data/a b.pbm;;source=Automatic Document Feeder;note=x=y;empty=;"),
              expected);
    EXPECT_TRUE(parseOptionList("").empty());
}

TEST(OptionList, RefusesPiecesWithoutName) {
    // "depth=1;mode" is refused although its first piece is good, and "=Gray" although it has an
    // "=".
    for (const char* text : {"filename", "depth=1;mode", "=Gray"}) {
        try {
            parseOptionList(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("is not of the form name=value"),
                      std::string::npos)
                << text;
        }
    }
}

}  // namespace

}  // namespace scanning
