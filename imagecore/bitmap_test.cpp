/*
 * Checks the word-packed bitmap: its construction and length limits, the failure of an allocation,
 * the word-by-word operators, copying, counting and the search for the next set bit. Two helpers
 * convert between bitmaps and vectors of words, so most expectations compare whole word lists.
 * Parameterised cases carry their own names and expected values, and the allocation test runs in a
 * child process because it lowers a limit of the whole process.
 */
#include "imagecore/bitmap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "testsupport/case_name.h"

namespace imagecore {

namespace {

Bitmap bitmapOf(const std::vector<uint32_t>& values) {
    // Left uncleared because the copy below overwrites all its words.
    Bitmap b(static_cast<int>(values.size()), false);
    std::copy(values.begin(), values.end(), b.words);
    return b;
}

std::vector<uint32_t> wordsOf(const Bitmap& b) {
    // Builds a vector from the two pointers; an empty bitmap gives a null range and so an empty
    // vector.
    return {b.words, b.wordsEnd};
}

TEST(BitmapTest, ConstructorClearsOrLeavesWords) {
    Bitmap b(5, true);
    EXPECT_EQ(b.length, 5u);
    EXPECT_EQ(b.wordsEnd - b.words, 5);
    EXPECT_EQ(wordsOf(b), std::vector<uint32_t>(5, 0));
}

TEST(BitmapTest, EmptyBitmapAllocatesNothing) {
    Bitmap empty(0, true);
    Bitmap other(0, true);
    EXPECT_EQ(empty.words, nullptr);
    EXPECT_EQ(empty.wordsEnd, nullptr);
    EXPECT_EQ(empty.cardinality(), 0);
    // Two empty bitmaps have equal lengths, so the union passes the length check and its loop
    // never runs.
    EXPECT_NO_THROW(empty += other);
}

struct TooLongCase {
    const char* name;
    int length;
    const char* text;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const TooLongCase& c, std::ostream* os) {
    *os << c.name;
}

class BitmapTooLongTest : public testing::TestWithParam<TooLongCase> {};

TEST_P(BitmapTooLongTest, ThrowsRuntimeErrorWithLength) {
    try {
        Bitmap b(GetParam().length, false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), GetParam().text);
    }
}

// The limit is 1 << 30 = 1073741824 words, and a length equal to it is already refused. A length
// of -1 becomes 4294967295 on conversion to the unsigned word type, so the same check catches it.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BitmapTooLongTest,
    testing::Values(TooLongCase{"OneWordPastTheLimit", 1073741824,
                                "Requested bitmap length of 1073741824 words exceeds the size of "
                                "long (when counted in bytes)"},
                    TooLongCase{"MinusOneReadAsUnsigned", -1,
                                "Requested bitmap length of 4294967295 words exceeds the size of "
                                "long (when counted in bytes)"}),
    testsupport::CaseName());

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro under AddressSanitizer, while Clang answers through __has_feature; both are
// mapped to one name.
#define UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ASAN 1
#endif
#endif

TEST(BitmapDeathTest, FailedAllocationBecomesRuntimeError) {
#ifdef UNDER_ASAN
    GTEST_SKIP() << "the address-space limit cannot be lowered under AddressSanitizer";
#else
    // The largest accepted length passes the size check; with a 1 GiB address space its 4 GiB fail.
    auto allocate = [] {
        // Set inside the lambda, which EXPECT_EXIT runs in a child process, so the other tests
        // keep their address space.
        const rlimit limit{1u << 30, 1u << 30};
        setrlimit(RLIMIT_AS, &limit);
        try {
            Bitmap b(1073741823, false);
            asm volatile(""
                         :
                         : "r"(b.words)
                         : "memory");  // keeps the allocation from being optimised away
        } catch (const std::runtime_error& e) {
            std::fputs(e.what(), stderr);
            std::exit(0);
        }
        // Reached only if the allocation succeeded; the exit code then fails the expectation.
        std::exit(1);
    };
    // The byte count is 1073741823 * 4 = 4294967292, which still fits in 32 bits.
    EXPECT_EXIT(allocate(), testing::ExitedWithCode(0),
                "^Memory request for bitmap of 4294967292 bytes failed$");
#endif
}

struct AlgebraCase {
    const char* name;
    std::function<void(Bitmap&, const Bitmap&)> apply;
    std::vector<uint32_t> expected;
};

void PrintTo(const AlgebraCase& c, std::ostream* os) {
    *os << c.name;
}

class BitmapAlgebraTest : public testing::TestWithParam<AlgebraCase> {};

TEST_P(BitmapAlgebraTest, CombinesWordByWord) {
    // The low bits 1100 and 1010 cover all four pairings of a bit in a and b, and the second word
    // pairs all ones with all zeros. The right-hand operand must come out unchanged.
    Bitmap a = bitmapOf({0b1100, 0xFFFFFFFFu});
    const Bitmap b = bitmapOf({0b1010, 0});
    GetParam().apply(a, b);
    EXPECT_EQ(wordsOf(a), GetParam().expected);
    EXPECT_EQ(wordsOf(b), (std::vector<uint32_t>{0b1010, 0}));
}

// On the first word: 1100 | 1010 = 1110, 1100 & 1010 = 1000, and 1100 & ~1010 = 0100.
INSTANTIATE_TEST_SUITE_P(
    Operations, BitmapAlgebraTest,
    testing::Values(
        AlgebraCase{"union", [](Bitmap& a, const Bitmap& b) { a += b; }, {0b1110, 0xFFFFFFFFu}},
        AlgebraCase{"intersection", [](Bitmap& a, const Bitmap& b) { a *= b; }, {0b1000, 0}},
        AlgebraCase{
            "difference", [](Bitmap& a, const Bitmap& b) { a -= b; }, {0b0100, 0xFFFFFFFFu}}),
    testsupport::CaseName());

TEST(BitmapTest, OperatorsReturnTheBitmapForChaining) {
    Bitmap a = bitmapOf({1});
    const Bitmap b = bitmapOf({2});
    // Compares addresses, so an operator returning a copy would fail here.
    EXPECT_EQ(&(a += b), &a);
    EXPECT_EQ(&(a *= b), &a);
    EXPECT_EQ(&(a -= b), &a);
}

TEST(BitmapTest, UnionOfDifferentLengthsThrowsCString) {
    Bitmap a = bitmapOf({1, 2, 3});
    const Bitmap b = bitmapOf({4, 5, 6, 7, 8, 9});
    try {
        a += b;
        FAIL() << "no exception";
    } catch (const char* text) {
        // Caught as const char*, the type the operators throw; a handler for std::exception would
        // not see it.
        EXPECT_STREQ(text, "Request to add two bitmaps of different length\n");
    }
    try {
        a *= b;
        FAIL() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Request to multiply two bitmaps of different length\n");
    }
    // The lengths are compared before any word is changed, so a refused operation leaves the left
    // side as it was.
    EXPECT_EQ(wordsOf(a), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(BitmapTest, DifferenceOfDifferentLengthsThrowsRuntimeError) {
    Bitmap a = bitmapOf({1, 2, 3});
    const Bitmap b = bitmapOf({4, 5, 6, 7, 8, 9});
    try {
        a -= b;
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Request to subtract two bitmaps of different length: 3 and 6");
    }
    EXPECT_EQ(wordsOf(a), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(BitmapTest, CopiesOwnTheirWords) {
    Bitmap source = bitmapOf({7, 8});
    Bitmap copy(source);
    Bitmap assigned(1, true);
    // Assigning over a bitmap of another length must take on the source's length as well as its
    // words.
    assigned = source;
    // Writing through each copy shows that neither shares storage with the source.
    copy.words[0] = 0;
    assigned.words[1] = 0;
    EXPECT_EQ(wordsOf(source), (std::vector<uint32_t>{7, 8}));
    EXPECT_NE(copy.words, source.words);
    EXPECT_EQ(assigned.length, 2u);
    EXPECT_EQ(assigned.words[0], 7u);
}

TEST(BitmapTest, CardinalityCountsEveryOneBit) {
    // The three words contribute 0, 32 and 2 bits.
    EXPECT_EQ(bitmapOf({0, 0xFFFFFFFFu, 0x80000001u}).cardinality(), 34);
}

TEST(BitmapTest, ClearAllAndInvertTouchEveryWord) {
    Bitmap b = bitmapOf({0x0F, 0});
    b.invert();
    EXPECT_EQ(wordsOf(b), (std::vector<uint32_t>{0xFFFFFFF0u, 0xFFFFFFFFu}));
    b.clearAll();
    EXPECT_EQ(b.cardinality(), 0);
}

TEST(BitmapTest, NextBitSkipsZeroWordsAndEndsWithNoBit) {
    const Bitmap b = bitmapOf({0x80000001u, 0, 0, 0x10});
    std::vector<uint32_t> found;
    // Resuming at bit + 1 avoids finding the same bit again; after 31 the search starts at 32, the
    // first bit of the next word.
    for (uint32_t bit = b.nextBit(0); bit != Bitmap::noBit; bit = b.nextBit(bit + 1))
        found.push_back(bit);
    // Bits 0 and 31 are the two ends of word 0. Words 1 and 2 are skipped, and 0x10 is bit 4 of
    // word 3: 3 * 32 + 4 = 100.
    EXPECT_EQ(found, (std::vector<uint32_t>{0, 31, 100}));
    // With no words, even position 0 lies past the end.
    EXPECT_EQ(Bitmap(0, true).nextBit(0), Bitmap::noBit);
}

}  // namespace

}  // namespace imagecore
