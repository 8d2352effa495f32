#include "recognisers/sheetscore/score_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testsupport/case_name.h"

namespace sheetscore {
namespace {

TEST(ScoreOptions, TakeEveryOptionAndMapsMoreThanOnce) {
    const Options options =
        parseOptions({"--key", "k.txt", "--map", "a.csv", "--map", "b.csv", "--corrections",
                      "p.txt", "--absent", "nieobecny", "--out", "w", "--english", "--copies-pdf"});
    EXPECT_EQ(options.key, "k.txt");
    EXPECT_EQ(options.maps, (std::vector<std::string>{"a.csv", "b.csv"}));
    EXPECT_EQ(options.corrections, "p.txt");
    EXPECT_EQ(options.absentGrade, "nieobecny");
    EXPECT_EQ(options.out, "w");
    EXPECT_EQ(options.variantNumber, 0);
    EXPECT_TRUE(options.english);
    EXPECT_TRUE(options.copiesPdf);
}

TEST(ScoreOptions, DefaultToTheResultsDirectoryAndNoCorrectionsFile) {
    const Options options = parseOptions({"--key", "k.txt", "--variant-number", "3"});
    EXPECT_EQ(options.out, "wyniki");
    EXPECT_EQ(options.corrections, std::nullopt);
    EXPECT_TRUE(options.maps.empty());
    EXPECT_EQ(options.variantNumber, 3);
    EXPECT_FALSE(options.english);
    EXPECT_FALSE(options.copiesPdf);
}

struct BadLineCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* problem;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCommandLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadCommandLine, IsRefusedWithItsReason) {
    try {
        parseOptions(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLine,
    ::testing::Values(BadLineCase{"noKey",
                                  {"--map", "a.csv"},
                                  "brak klucza odpowiedzi: --key klucz.txt (sheetscore --help)"},
                      BadLineCase{
                          "keyTwice", {"--key", "a", "--key", "b"}, "opcję --key podano dwa razy"},
                      BadLineCase{"unknownOption",
                                  {"--key", "a", "--quiet"},
                                  "nieznana opcja „--quiet” (sheetscore --help)"},
                      BadLineCase{"flagTwice",
                                  {"--key", "a", "--english", "--english"},
                                  "opcję --english podano dwa razy"},
                      BadLineCase{"missingValue", {"--key"}, "po --key brak wartości"},
                      BadLineCase{"emptyValue", {"--key", ""}, "po --key brak wartości"},
                      BadLineCase{"variantNumberOutOfRange",
                                  {"--key", "a", "--variant-number", "5"},
                                  "--variant-number: „5” nie jest numerem liczby karty 1-4"},
                      BadLineCase{"variantNumberWithAMap",
                                  {"--key", "a", "--map", "m.csv", "--variant-number", "2"},
                                  "--variant-number działa tylko bez mapy kart (--map)"}),
    testsupport::CaseName());

}  // namespace
}  // namespace sheetscore
