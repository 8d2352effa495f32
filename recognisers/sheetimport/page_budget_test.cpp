// The budget of drawing one PDF page: poppler's abort check says stop once the page is past it,
// and the reason stays the first one given.
#include "recognisers/sheetimport/page_budget.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "testsupport/case_name.h"

namespace {

using sheetimport::PageBudget;

struct Drawing {
    const char* name;
    long checks;         // times poppler asks
    long forms;          // forms drawn
    double secondsEach;  // processor time that passes between two checks
    bool stopped;
};

void PrintTo(const Drawing& d, std::ostream* os) {
    *os << d.name;
}

class PageBudgetDrawing : public testing::TestWithParam<Drawing> {};

TEST_P(PageBudgetDrawing, StopsOnlyPastTheBudget) {
    const Drawing& d = GetParam();
    double seconds = 100;  // any start: only what passes counts
    PageBudget budget([&seconds] { return seconds; });
    for (long k = 0; k < d.forms; ++k)
        budget.formDrawn(7, 0);
    bool stopped = false;
    for (long k = 0; k < d.checks && !stopped; ++k) {
        seconds += d.secondsEach;
        stopped = PageBudget::abortCheck(&budget);
    }
    if (d.checks == 0)
        stopped = PageBudget::abortCheck(&budget);
    EXPECT_EQ(stopped, d.stopped);
    EXPECT_EQ(budget.refused(), d.stopped) << budget.reason();
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, PageBudgetDrawing,
    testing::Values(
        Drawing{"ASheetOfAFewHundredOperations", 300, 1, 0.0001, false},
        Drawing{"AllTheChecksOfTheBudget", PageBudget::maxChecks, 0, 0, false},
        Drawing{"OneCheckMore", PageBudget::maxChecks + 1, 0, 0, true},
        Drawing{"AllTheFormsOfTheBudget", 1, PageBudget::maxFormsDrawn, 0, false},
        Drawing{"OneFormMore", 0, PageBudget::maxFormsDrawn + 1, 0, true},
        Drawing{"JustWithinTheTime", 1000, 0, PageBudget::maxProcessorSeconds / 1000 * 0.99, false},
        Drawing{"PastTheTimeAfterFewChecks", 64, 0, PageBudget::maxProcessorSeconds / 32, true}),
    testsupport::CaseName());

// Poppler parses a form each time it is drawn: what it parses counts, a form drawn again too.
TEST(PageBudget, FormsDrawnAgainCountTheirInstructionsEachTime) {
    PageBudget budget([] { return 0.0; });
    budget.countFormBytes([](int number, int) {
        return number == 5 ? sheetimport::contentBudget / 4 : std::size_t{0};
    });
    for (int k = 0; k < 100; ++k)
        budget.formDrawn(6, 0);
    EXPECT_FALSE(budget.refused()) << budget.reason();
    for (int k = 0; k < 8; ++k)
        budget.formDrawn(5, 0);
    EXPECT_FALSE(budget.refused()) << budget.reason();
    budget.formDrawn(5, 0);
    EXPECT_TRUE(PageBudget::abortCheck(&budget));
}

TEST(PageBudget, KeepsTheFirstReason) {
    PageBudget budget([] { return 0.0; });
    EXPECT_FALSE(PageBudget::abortCheck(&budget));
    budget.refuse("the first reason");
    budget.refuse("another reason");
    EXPECT_TRUE(PageBudget::abortCheck(&budget));
    EXPECT_EQ(budget.reason(), "the first reason");
}

}  // namespace
