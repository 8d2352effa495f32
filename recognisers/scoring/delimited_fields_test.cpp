/*
 * Checks that a field survives being written and split again, and that malformed quoting is
 * refused. Each table case is compared with its exact written form and then set between two plain
 * neighbours, so a field that lost or swallowed a semicolon would disturb them too.
 */
#include "recognisers/scoring/delimited_fields.h"

#include <gtest/gtest.h>

#include "recognisers/scoring/test_support/quoted_field.h"
#include "testsupport/case_name.h"

namespace scoring {
namespace {

struct FieldCase {
    const char* name;
    const char* field;
    const char* written;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class WrittenField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(WrittenField, IsQuotedOnlyWhenItMustBeAndReadsBack) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(quotedField(c.field), c.written);
    const std::string line = std::string("x;") + c.written + ";y";
    EXPECT_EQ(splitFields(line), (std::vector<std::string>{"x", c.field, "y"}));
}

// In onlyDoubleQuotes each of the two quotes is doubled, making four, and the enclosing pair makes
// six.
INSTANTIATE_TEST_SUITE_P(
    Fields, WrittenField,
    ::testing::Values(FieldCase{"plain", "Kowalski", "Kowalski"},
                      FieldCase{"polishLetters", "Żółć", "Żółć"},
                      FieldCase{"blankInside", "Anna Maria", "Anna Maria"},
                      FieldCase{"empty", "", ""}, FieldCase{"semicolon", "a;b", "\"a;b\""},
                      FieldCase{"doubleQuote", "Jan \"Janek\"", "\"Jan \"\"Janek\"\"\""},
                      FieldCase{"onlyDoubleQuotes", "\"\"", "\"\"\"\"\"\""},
                      FieldCase{"leadingBlank", " Nowak", "\" Nowak\""},
                      FieldCase{"trailingBlank", "Nowak ", "\"Nowak \""},
                      FieldCase{"trailingTab", "Nowak\t", "\"Nowak\t\""}),
    testsupport::CaseName());

TEST(SplitFields, RefusesAnUnclosedQuoteAndTextAfterAClosingQuote) {
    // The open quote takes the semicolon and the rest of the line as its text and never closes.
    EXPECT_EQ(splitFields("a;\"b;c"), std::nullopt);
    EXPECT_EQ(splitFields("a;\"b\"c;d"), std::nullopt);
}

TEST(SplitFields, KeepsEmptyFieldsAtBothEnds) {
    EXPECT_EQ(splitFields(";a;"), (std::vector<std::string>{"", "a", ""}));
    // An empty line is one empty field, not none, because a field is stored before the end of the
    // line is tested.
    EXPECT_EQ(splitFields(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace scoring
