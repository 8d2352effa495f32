/*
 * Keeps the pending next steps as one list for the process, used as a stack: a scope notes the
 * depth it finds, pushes its text, and on a normal end cuts the list back to that depth.
 */
#include "recognisers/common/next_step.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace recognisers {
namespace {

std::vector<std::string>& pending() {
    static std::vector<std::string> steps;
    return steps;
}

}  // namespace

NextStep::NextStep(std::string text)
    : position_(pending().size()), exceptionsBefore_(std::uncaught_exceptions()) {
    pending().push_back(std::move(text));
}

NextStep::~NextStep() {
    // A count above the one at construction means an exception is unwinding this scope, so its
    // text stays. The size test keeps resize from adding empty steps after takePendingNextSteps
    // has emptied the list.
    if (std::uncaught_exceptions() <= exceptionsBefore_ && pending().size() > position_)
        pending().resize(position_);
}

std::vector<std::string> takePendingNextSteps() {
    return std::exchange(pending(), {});
}

std::string templateNextStep() {
    // The error_code form does not throw on a failed lookup; the hint then just leaves the
    // directory out.
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return "the template wzorzec.bmp is looked for in the current directory" +
           (error ? std::string() : ", " + here.string()) +
           "; make it there with: sheetform template wzorzec.bmp";
}

}  // namespace recognisers
