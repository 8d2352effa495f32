// The streams a PDF page draws from besides its images (its content, forms, patterns, glyph
// procedures, fonts, colour profiles, annotation appearances), counted once each against one
// budget: a few kilobytes of a file can inflate to gigabytes of drawing instructions, which
// poppler parses without asking its abort check while they hold no operation.
#pragma once

#include <Object.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "recognisers/sheetimport/page_budget.h"

class PDFDoc;

namespace sheetimport {

class PageStreams {
  public:
    explicit PageStreams(PDFDoc& document) : document_(document) {}

    // Why page `number` (from 1) is refused: its streams decode to more than the budget; empty
    // when they do not.
    std::string overBudget(int number);
    // The decoded length of a stream walked so far; 0 when it was not walked or is past the budget.
    std::size_t decodedLength(int number, int generation) const;

  private:
    using Key = std::pair<int, int>;  // object number and generation

    void walk(Object object);
    void measure(const Object& stream, const Object& reference);
    std::optional<std::size_t> lengthOf(const Object& stream, const Object& reference);

    PDFDoc& document_;
    // Decoded lengths found so far, for every page of the document; none past the budget.
    std::map<Key, std::optional<std::size_t>> lengths_;
    // The walk of one page.
    std::vector<Object> pending_;
    std::set<Key> seen_;
    std::size_t total_ = 0;
    bool over_ = false;
};

}  // namespace sheetimport
