/*
 * Adapts formula text to the engine while copying string literals unchanged. The boolean rewrite
 * takes whole words and completes bare TRUE and FALSE; apiFormula runs it first and then changes
 * the separators in its result.
 */
#include "workbooks/office/formula_text.h"

#include <cctype>

namespace office {
namespace {

bool isNameChar(char c) {
    // These signs belong to a word, so MY_TRUE is read whole and not taken for a boolean.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '$';
}

bool isBooleanWord(std::string_view word) {
    std::string upper(word);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == "TRUE" || upper == "FALSE";
}

bool followedByCall(std::string_view formula, std::size_t position) {
    while (position < formula.size() && formula[position] == ' ')
        ++position;
    return position < formula.size() && formula[position] == '(';
}

}  // namespace

std::string withBooleanCalls(std::string_view formula) {
    std::string result;
    bool inLiteral = false;
    std::size_t i = 0;
    while (i < formula.size()) {
        const char c = formula[i];
        // A doubled quote inside a literal switches twice and so leaves the state right.
        if (c == '"')
            inLiteral = !inLiteral;
        if (inLiteral || !isNameChar(c)) {
            result += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < formula.size() && isNameChar(formula[end]))
            ++end;
        const std::string_view word = formula.substr(i, end - i);
        result += word;
        // IF(A1,true,FALSE()) becomes IF(A1,true(),FALSE()): letter case stays and an existing
        // call gets no second pair.
        if (isBooleanWord(word) && !followedByCall(formula, end))
            result += "()";
        i = end;
    }
    return result;
}

std::string apiFormula(std::string_view formula) {
    std::string api;
    bool inLiteral = false;
    for (const char c : withBooleanCalls(formula)) {
        if (c == '"')
            inLiteral = !inLiteral;
        // IF(A1=",",TRUE) becomes IF(A1=",";TRUE()).
        api += !inLiteral && c == ',' ? ';' : c;
    }
    return api;
}

}  // namespace office
