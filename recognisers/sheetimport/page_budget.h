// What drawing one PDF page may cost, and why a page is refused: poppler asks between drawing
// operations whether to stop, and stops once the page is refused or past its budget.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "imagecore/largest_sheet.h"

namespace sheetimport {

// The bytes of the largest sheet as a 1-bit picture: no sheet takes more drawing instructions.
inline constexpr std::size_t contentBudget =
    imagecore::largestSheetShortSide * imagecore::largestSheetLongSide / 8;

class PageBudget {
  public:
    // Poppler asks about every tenth drawing operation: a sheet's page asks a few hundred times.
    static constexpr long maxChecks = 100000;
    static constexpr long maxFormsDrawn = 10000;
    static constexpr double maxProcessorSeconds = 20;
    // The instructions of the forms drawn, a form drawn again counted again: poppler parses them
    // each time, and a form of no operations never asks the abort check.
    static constexpr std::size_t maxFormBytesDrawn = 2 * contentBudget;

    // The decoded length of a form's instructions, by its object number and generation.
    using FormLengths = std::function<std::size_t(int number, int generation)>;

    // `processorSeconds` gives the processor time used so far (the process's, by default).
    explicit PageBudget(std::function<double()> processorSeconds = processSeconds);

    // Poppler's abort check, `data` being the budget: true once the page is refused.
    static bool abortCheck(void* data);
    // Where the lengths of forms are looked up; without it a form counts no bytes.
    void countFormBytes(FormLengths lengths) { formLengths_ = std::move(lengths); }
    // Counts a form drawn; past the budget the page is refused.
    void formDrawn(int number, int generation);
    // Refuses the page; the first reason is kept.
    void refuse(const std::string& reason);
    bool refused() const { return !reason_.empty(); }
    const std::string& reason() const { return reason_; }

  private:
    static double processSeconds();
    bool check();

    std::function<double()> processorSeconds_;
    double start_;
    long checks_ = 0;
    long forms_ = 0;
    std::size_t formBytes_ = 0;
    FormLengths formLengths_;
    std::string reason_;
};

}  // namespace sheetimport
