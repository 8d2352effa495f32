// Texts for people in both of the suite's languages, and the error of a caller's setting that
// cannot be used.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace scoring {

// A text for people, in Polish and in English (recognisers::in picks one).
struct Wording {
    std::string polish;
    std::string english;
    bool operator==(const Wording&) const = default;
};

// A setting given by the caller (a command line's value) that cannot be used; what() is the
// Polish text.
class UnusableSetting : public std::invalid_argument {
  public:
    explicit UnusableSetting(const Wording& problem)
        : std::invalid_argument(problem.polish), problem_(problem) {}
    const Wording& problem() const { return problem_; }

  private:
    Wording problem_;
};

// "ocena „X” nie występuje w tabeli ocen protokołu", of a grade text that is not in the
// protocols' grade table.
Wording notAGradeOfTheTable(std::string_view grade);

}  // namespace scoring
