/*
 * Checks how the command line of sheetscore becomes an Options value and how a bad one is refused.
 * The first tests parse good lines and compare the fields, both given and defaulted. Others ask
 * about the language and the help directly from the raw arguments, without parseOptions, so those
 * answers do not depend on the line being a good one. The last suite feeds bad lines to
 * parseOptions and compares the Polish and English reasons carried by the exception.
 */
#include "recognisers/sheetscore/score_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "recognisers/scoring/wording.h"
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
    // No --variant-number was given, and 0 stands for that, since the numbers accepted are 1 to 4.
    EXPECT_EQ(options.variantNumber, 0);
    EXPECT_TRUE(options.english);
    EXPECT_TRUE(options.copiesPdf);
}

TEST(ScoreOptions, AskForEnglishWhereverTheOptionStands) {
    EXPECT_EQ(languageAskedFor({"--key", "k.txt", "--english"}), recognisers::Language::english);
    EXPECT_EQ(languageAskedFor({"--english", "--quiet"}), recognisers::Language::english);
    // Here "english" is the value of --out and lacks the dashes, so the language stays Polish.
    EXPECT_EQ(languageAskedFor({"--key", "k.txt", "--out", "english"}),
              recognisers::Language::polish);
}

TEST(ScoreOptions, GiveTheHelpInEnglishForHelpAndEnglishInEitherOrder) {
    EXPECT_TRUE(asksForEnglishHelp({"--help", "--english"}));
    EXPECT_TRUE(asksForEnglishHelp({"--english", "--help"}));
    EXPECT_FALSE(asksForEnglishHelp({"--help"}));
    EXPECT_FALSE(asksForEnglishHelp({"--english", "--key"}));
    // The two words must be the whole line: with --key added it is no longer a request for help in
    // English.
    EXPECT_FALSE(asksForEnglishHelp({"--help", "--english", "--key", "k.txt"}));
}

// The options each help text lists: the first word of its lines that begin with "  --".
std::vector<std::string> optionsListed(const std::string& help) {
    std::vector<std::string> options;
    // The match starts at the newline, so the option's name starts three characters on and runs to
    // the next space: "\n  --key klucz.txt" gives "--key". Searching again from at + 1 moves past
    // the match just taken and ends the loop.
    for (std::size_t at = help.find("\n  --"); at != std::string::npos;
         at = help.find("\n  --", at + 1))
        options.push_back(help.substr(at + 3, help.find(' ', at + 3) - at - 3));
    return options;
}

TEST(ScoreOptions, HelpListsTheSameOptionsInBothLanguages) {
    const std::vector<std::string> polish = optionsListed(usage);
    // The count keeps two empty lists from passing as equal, and must change when an option is
    // added to the help.
    EXPECT_EQ(polish.size(), 8u);
    EXPECT_EQ(polish, optionsListed(englishUsage));
    EXPECT_NE(std::string(usage).find("sheetscore --help --english"), std::string::npos);
}

TEST(ScoreOptions, DefaultToTheResultsDirectoryAndNoCorrectionsFile) {
    const Options options = parseOptions({"--key", "k.txt", "--variant-number", "3"});
    EXPECT_EQ(options.out, "wyniki");
    // An unset name differs from a default one: readInputs demands a corrections file that was
    // named, but does without the usual one when it does not exist.
    EXPECT_EQ(options.corrections, std::nullopt);
    EXPECT_TRUE(options.maps.empty());
    EXPECT_EQ(options.variantNumber, 3);
    EXPECT_FALSE(options.english);
    EXPECT_FALSE(options.copiesPdf);
}

// One refused line: `problem` is the whole Polish message and `english` the whole English one,
// compared exactly and not searched for.
struct BadLineCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* problem;
    const char* english;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCommandLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadCommandLine, IsRefusedWithItsReasonInBothLanguages) {
    try {
        parseOptions(GetParam().arguments);
        // Reached only when the line was accepted. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "accepted";
    } catch (const scoring::UnusableSetting& e) {
        // what() carries the Polish wording; the English one is reached only through problem().
        EXPECT_EQ(std::string(e.what()), GetParam().problem);
        EXPECT_EQ(e.problem().polish, GetParam().problem);
        EXPECT_EQ(e.problem().english, GetParam().english);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLine,
    ::testing::Values(
        BadLineCase{"noKey",
                    {"--map", "a.csv"},
                    "brak klucza odpowiedzi: --key klucz.txt (sheetscore --help)",
                    "no answer key: --key klucz.txt (sheetscore --help)"},
        BadLineCase{"keyTwice",
                    {"--key", "a", "--key", "b"},
                    "opcję --key podano dwa razy",
                    "the option --key is given twice"},
        BadLineCase{"unknownOption",
                    {"--key", "a", "--quiet"},
                    "nieznana opcja „--quiet” (sheetscore --help)",
                    "unknown option “--quiet” (sheetscore --help)"},
        BadLineCase{"flagTwice",
                    {"--key", "a", "--english", "--english"},
                    "opcję --english podano dwa razy",
                    "the option --english is given twice"},
        BadLineCase{
            "missingValue", {"--key"}, "po --key brak wartości", "--key has no value after it"},
        BadLineCase{
            "emptyValue", {"--key", ""}, "po --key brak wartości", "--key has no value after it"},
        BadLineCase{"variantNumberOutOfRange",
                    {"--key", "a", "--variant-number", "5"},
                    "--variant-number: „5” nie jest numerem liczby karty 1-4",
                    "--variant-number: “5” is not the number of a sheet number 1-4"},
        BadLineCase{"variantNumberWithAMap",
                    {"--key", "a", "--map", "m.csv", "--variant-number", "2"},
                    "--variant-number działa tylko bez mapy kart (--map)",
                    "--variant-number works only without a sheet map (--map)"}),
    testsupport::CaseName());

}  // namespace
}  // namespace sheetscore
