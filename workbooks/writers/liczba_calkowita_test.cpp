/*
 * Runs a table of texts through LiczbaCalkowita and prints the quoted text when a result differs,
 * so that blanks show.
 */
#include "workbooks/writers/liczba_calkowita.h"

#include <gtest/gtest.h>

namespace writers {

namespace {

TEST(LiczbaCalkowita, ReadsDecimalAndHexadecimalNumbers) {
    // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit
    // int. A tab, unlike a space, is not skipped.
    const std::pair<std::string, std::optional<std::int32_t>> przypadki[] = {
        {"12", 12},
        {"  7", 7},
        {"-3", -3},
        {"+4", 4},
        {"$1F", 31},
        {"0x10", 16},
        {"x0a", 10},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1 ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"1.5", std::nullopt},
        {"\t1", std::nullopt},
    };
    for (const auto& [tekst, wartosc] : przypadki)
        EXPECT_EQ(LiczbaCalkowita(tekst), wartosc) << '"' << tekst << '"';
}

}  // namespace

}  // namespace writers
