/*
 * Checks how a sheet's variant is told, at two levels. The first table calls sheetVariant directly
 * with a sheet's numbers, or with none for a keyed-in sheet. The second scores a small exam
 * through keyedInExam and looks at the row of a sheet that exists solely as a correction. Both
 * tables set a key of two variants against a key of one, because a sheet whose own numbers tell
 * nothing can still take the key's one variant.
 */
#include "recognisers/scoring/sheet_variant.h"

#include <gtest/gtest.h>

#include <ostream>

#include "recognisers/scoring/exam_results.h"
#include "testsupport/case_name.h"

namespace scoring {
namespace {

// The two variants agree on question 2 alone, so the answers C B A score 1 right under variant 0
// and 3 under variant 1; the expected scores of keyedInCases rest on this.
const AnswerKey twoVariants =
    readAnswerKey("pytania = 3\nwariant 0 = A B C\nwariant 1 = C B A\n", "klucz.txt");
const AnswerKey onlyVariantB = readAnswerKey("pytania = 3\nwariant 1 = C B A\n", "klucz.txt");

// The second value, 2, is the variant the code carries. Neither key has a variant 2, so the first
// case also shows that a valid code is believed without looking the variant up in the key.
const SheetNumbers codeOfVariantC = encodeSheetCode({5, 2});
SheetNumbers failingWith(int third) {
    SheetNumbers numbers = encodeSheetCode({5, 2});
    // One changed bit in the second number is what makes the code's check fail; the third number
    // is then free to be a variant, or -1 for an ambiguous reading.
    numbers[1] ^= 1;
    numbers[2] = third;
    return numbers;
}

struct VariantCase {
    const char* name;
    const AnswerKey* key;
    std::optional<SheetNumbers> numbers;  // none: a keyed-in sheet without a record
    // First whether the exam has per-student forms, then the named number that holds the variant,
    // counted from 1, with 0 for none named.
    VariantSource source;
    std::optional<int> variant;
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

// With {7, 3, 1, 4} and number 3 named, the third number gives variant 1. With {7, 3, 1, 9} and
// number 4 named, the 9 is no variant of either key, so the result is none among two variants and
// 1 under the key that has just that one.
const VariantCase variantCases[] = {
    {"ACodedSheetHasTheVariantOfItsCode", &twoVariants, codeOfVariantC, {true, 0}, 2},
    {"NumbersFailingTheCheckGiveTheirThirdNumber", &twoVariants, failingWith(1), {true, 0}, 1},
    {"NumbersFailingTheCheckWithAnAmbiguousThirdTellNone",
     &twoVariants,
     failingWith(-1),
     {true, 0},
     std::nullopt},
    {"AnAmbiguousThirdNumberTakesTheKeysOnlyVariant", &onlyVariantB, failingWith(-1), {true, 0}, 1},
    {"AKeyedInSheetOfPerStudentFormsTellsNone",
     &twoVariants,
     std::nullopt,
     {true, 0},
     std::nullopt},
    {"AKeyedInSheetOfPerStudentFormsTakesTheKeysOnlyVariant",
     &onlyVariantB,
     std::nullopt,
     {true, 0},
     1},
    {"ABlankFormIsOfVariantA", &twoVariants, SheetNumbers{7, 3, 1, 4}, {false, 0}, 0},
    {"AKeyedInBlankFormIsOfVariantA", &twoVariants, std::nullopt, {false, 0}, 0},
    {"ABlankFormHasTheVariantOfTheNamedNumber",
     &twoVariants,
     SheetNumbers{7, 3, 1, 4},
     {false, 3},
     1},
    {"ANamedNumberThatIsNoVariantTellsNone",
     &twoVariants,
     SheetNumbers{7, 3, 1, 9},
     {false, 4},
     std::nullopt},
    {"ANamedNumberThatIsNoVariantTakesTheKeysOnlyVariant",
     &onlyVariantB,
     SheetNumbers{7, 3, 1, 9},
     {false, 4},
     1},
    {"AKeyedInBlankFormWithANamedNumberTellsNone",
     &twoVariants,
     std::nullopt,
     {false, 3},
     std::nullopt},
    {"AKeyedInBlankFormWithANamedNumberTakesTheKeysOnlyVariant",
     &onlyVariantB,
     std::nullopt,
     {false, 3},
     1},
};

class SheetVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(SheetVariant, IsTheOneItsNumbersOrTheKeyTell) {
    const VariantCase& c = GetParam();
    // A null pointer stands for the missing record; otherwise the pointer leads into the case
    // itself, which outlives the call.
    EXPECT_EQ(sheetVariant(*c.key, c.numbers ? &*c.numbers : nullptr, c.source), c.variant);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetVariant, testing::ValuesIn(variantCases),
                         testsupport::CaseName());

TEST(SheetVariant, OnlyAKeyOfExactlyOneVariantHasAnOnlyVariant) {
    EXPECT_EQ(onlyVariant(onlyVariantB), 1);
    EXPECT_EQ(onlyVariant(twoVariants), std::nullopt);
}

// A refused sheet 4, keyed in as C B A, in an exam whose other sheet is recorded.
ExamResults keyedInExam(const AnswerKey& key, bool mapped, int variantNumber) {
    SheetRecord recorded;
    recorded.number = 1;
    recorded.line = 1;
    // The same code {1, 1} is the one the map lists, so the student belongs to sheet 1 and sheet 4
    // is left without one.
    recorded.numbers = encodeSheetCode({1, 1});
    SheetMap map;
    // A single mapped sheet is enough to make this an exam of per-student forms; an empty map
    // means blank forms.
    if (mapped)
        map.add({{{{1, 1}, {"11", "Nowak", "Anna"}}, "karty.csv", 2}});
    ExamOptions options;
    options.variantNumber = variantNumber;
    return scoreExam(key, {"records.txt", {recorded}, {}}, map,
                     readCorrections("karta 4 odpowiedzi = C B A\n", "poprawki.txt"), options);
}

struct KeyedInCase {
    const char* name;
    const AnswerKey* key;
    bool mapped;
    int variantNumber;
    std::optional<int> variant;  // none: not scored
    int right = 0;               // of the answers C B A under that variant's key
};

void PrintTo(const KeyedInCase& c, std::ostream* os) {
    *os << c.name;
}

const KeyedInCase keyedInCases[] = {
    {"OfBlankFormsIsScoredAsVariantA", &twoVariants, false, 0, 0, 1},
    {"OfBlankFormsWithANamedNumberIsNotScoredAmongVariants", &twoVariants, false, 3, std::nullopt},
    {"OfBlankFormsWithANamedNumberIsScoredUnderTheOnlyVariant", &onlyVariantB, false, 3, 1, 3},
    {"OfPerStudentFormsIsNotScoredAmongVariants", &twoVariants, true, 0, std::nullopt},
    {"OfPerStudentFormsIsScoredUnderTheOnlyVariant", &onlyVariantB, true, 0, 1, 3},
};

class KeyedInSheetWithoutAStudent : public testing::TestWithParam<KeyedInCase> {};

TEST_P(KeyedInSheetWithoutAStudent, IsScoredWhenItsVariantCanBeTold) {
    const KeyedInCase& c = GetParam();
    const ExamResults results = keyedInExam(*c.key, c.mapped, c.variantNumber);
    // The keyed-in sheet is expected after the recorded sheet 1. The ASSERT below stops the test
    // if another row comes last, as the remaining checks would then speak of the wrong sheet.
    const ResultRow& row = results.rows.back();
    ASSERT_EQ(row.sheet, 4);
    EXPECT_TRUE(row.flags.keyedIn && row.flags.unread);
    EXPECT_EQ(row.flags.unassigned, c.mapped);
    EXPECT_EQ(row.variant, c.variant);
    // Variant and score come together or not at all, and noKey is set exactly when both are
    // missing.
    EXPECT_EQ(row.score.has_value(), c.variant.has_value());
    EXPECT_EQ(row.flags.noKey, !c.variant.has_value());
    EXPECT_TRUE(row.forReview() || !c.mapped) << "a sheet of no student is still to review";
    if (row.score) {
        EXPECT_EQ(row.score->right, c.right);
    }
}

INSTANTIATE_TEST_SUITE_P(Exams, KeyedInSheetWithoutAStudent, testing::ValuesIn(keyedInCases),
                         testsupport::CaseName());

}  // namespace
}  // namespace scoring
