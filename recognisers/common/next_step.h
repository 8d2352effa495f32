// What the user can do when a run ends by a failure: lines that runGuarded writes on standard
// error after the failure report, each prefixed with the program's name.
#pragma once

#include <string>
#include <vector>

namespace recognisers {

// While it lives, `text` (one or more lines, without the last line end) is the next step of a
// failure in its scope: it stays pending when an exception leaves the scope, and is withdrawn,
// with whatever scopes inside it left pending, when the scope ends normally.
class NextStep {
  public:
    explicit NextStep(std::string text);
    ~NextStep();
    NextStep(const NextStep&) = delete;
    NextStep& operator=(const NextStep&) = delete;

  private:
    std::size_t position_;
    int exceptionsBefore_;
};

// The pending next steps, first pending first; none are pending afterwards.
std::vector<std::string> takePendingNextSteps();

// The next step of a template that cannot be read: where it is looked for and how to make it.
std::string templateNextStep();

}  // namespace recognisers
