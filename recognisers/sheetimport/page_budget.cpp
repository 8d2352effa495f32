/*
 * Limits the work one page may cost by counting abort checks, processor time, and the number and
 * size of the forms drawn. When a limit is passed refuse records a reason, and check hands its
 * caller the result of refused().
 */
#include "recognisers/sheetimport/page_budget.h"

#include <time.h>

#include <utility>

namespace sheetimport {

namespace {

// The clock is read at every so many checks: a read costs a system call.
constexpr long checksPerClockRead = 16;

}  // namespace

// start_ is set by calling processorSeconds_, which must therefore be declared ahead of it in the
// class.
PageBudget::PageBudget(std::function<double()> processorSeconds)
    : processorSeconds_(std::move(processorSeconds)), start_(processorSeconds_()) {}

double PageBudget::processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool PageBudget::abortCheck(void* data) {
    return static_cast<PageBudget*>(data)->check();
}

bool PageBudget::check() {
    ++checks_;
    if (checks_ > maxChecks)
        refuse("drawing the page takes more than about " + std::to_string(maxChecks * 10) +
               " operations");
    else if (checks_ % checksPerClockRead == 0 &&
             processorSeconds_() - start_ > maxProcessorSeconds)
        refuse("drawing the page takes more than " +
               std::to_string(static_cast<int>(maxProcessorSeconds)) + " s");
    return refused();
}

// A form counts each time it is drawn: one of 1000 bytes drawn five times adds 5 forms and 5000
// bytes.
void PageBudget::formDrawn(int number, int generation) {
    if (formLengths_)
        formBytes_ += formLengths_(number, generation);
    if (++forms_ > maxFormsDrawn)
        refuse("the page draws more than " + std::to_string(maxFormsDrawn) + " forms");
    else if (formBytes_ > maxFormBytesDrawn)
        refuse("the forms the page draws take more than " + std::to_string(maxFormBytesDrawn) +
               " bytes of drawing instructions");
}

// The first reason stays, whatever limits are passed later.
void PageBudget::refuse(const std::string& reason) {
    if (reason_.empty())
        reason_ = reason;
}

}  // namespace sheetimport
