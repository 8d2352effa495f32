// What drawing one PDF page may cost, and why a page is refused: poppler asks between drawing
// operations whether to stop, and stops once the page is refused or past its budget.
#pragma once

#include <functional>
#include <string>

namespace sheetimport {

class PageBudget {
  public:
    // Poppler asks about every tenth drawing operation: a sheet's page asks a few hundred times.
    static constexpr long maxChecks = 100000;
    static constexpr long maxFormsDrawn = 10000;
    static constexpr double maxProcessorSeconds = 20;

    // `processorSeconds` gives the processor time used so far (the process's, by default).
    explicit PageBudget(std::function<double()> processorSeconds = processSeconds);

    // Poppler's abort check, `data` being the budget: true once the page is refused.
    static bool abortCheck(void* data);
    // Counts a form drawn; past the budget the page is refused.
    void formDrawn();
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
    std::string reason_;
};

}  // namespace sheetimport
