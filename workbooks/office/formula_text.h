#pragma once
// Rewrites of Excel formula texts for the office engine.

#include <string>
#include <string_view>

namespace office {

// Writes the constants TRUE and FALSE outside string literals as the calls
// TRUE() and FALSE(), which the engine keeps as booleans (it turns the bare
// words into the numbers 1 and 0).
std::string withBooleanCalls(std::string_view formula);

// An Excel English formula in the engine's own API grammar, in which
// arguments are separated by ";": commas outside string literals become
// semicolons, and TRUE and FALSE calls as withBooleanCalls writes them.
std::string apiFormula(std::string_view formula);

}  // namespace office
