/*
 * Adds up the decoded lengths of the streams reachable from a page, images left out, and gives a
 * reason to refuse the page once the sum passes contentBudget. overBudget puts the page's starting
 * objects on a stack; walk handles one at a time, measures it if it is a stream and pushes what it
 * holds or refers to. The lengths found outlast the page, so decodedLength can answer for a stream
 * only after a walk has reached it.
 */
#include "recognisers/sheetimport/page_streams.h"

#include <PDFDoc.h>
#include <Page.h>

#include "recognisers/sheetimport/stream_budget.h"

namespace sheetimport {

namespace {

// Keys that lead away from what the page draws: up the page tree, to other pages, to actions.
bool leadsAway(const char* key) {
    const std::string_view name(key);
    return name == "Parent" || name == "P" || name == "Dest" || name == "A" || name == "Next";
}

bool isImage(const Object& stream) {
    const Object subtype = stream.streamGetDict()->lookup("Subtype");
    return subtype.isName("Image");
}

}  // namespace

std::string PageStreams::overBudget(int number) {
    Page* page = document_.getPage(number);
    if (page == nullptr)
        return {};  // poppler says why
    // Each page is walked afresh, but lengths_ stays: a stream shared by several pages is decoded
    // once and still counts towards each of them.
    pending_.clear();
    seen_.clear();
    total_ = 0;
    over_ = false;
    const Object pageObject = document_.getXRef()->fetch(page->getRef());
    if (pageObject.isDict()) {
        // The NF lookups leave a reference unresolved, so that walk sees its number and can skip
        // what it has already followed.
        pending_.push_back(pageObject.dictLookupNF("Contents").copy());
        const Object annotations = pageObject.dictLookup("Annots");
        for (int k = 0; annotations.isArray() && k < annotations.arrayGetLength(); ++k) {
            const Object annotation = annotations.arrayGet(k);
            if (annotation.isDict())
                pending_.push_back(annotation.dictLookupNF("AP").copy());
        }
    }
    pending_.push_back(page->getResourceDictObject()->copy());
    while (!pending_.empty() && !over_) {
        Object next = std::move(pending_.back());
        pending_.pop_back();
        walk(std::move(next));
    }
    if (!over_)
        return {};
    return "the page's drawing instructions decode to more than " + std::to_string(contentBudget) +
           " bytes";
}

// Follows one object: references once each, every entry of dictionaries and arrays, and the
// dictionary of every stream that is no image.
void PageStreams::walk(Object object) {
    Object reference;
    if (object.isRef()) {
        // An object met before is dropped here, which also ends the walk when references form a
        // loop.
        if (!seen_.emplace(object.getRefNum(), object.getRefGen()).second)
            return;
        reference = object.copy();
        object = object.fetch(document_.getXRef());
    }
    if (object.isStream()) {
        if (isImage(object))
            return;  // images have budgets of their own
        measure(object, reference);
        Dict* dict = object.streamGetDict();
        for (int k = 0; k < dict->getLength(); ++k)
            if (!leadsAway(dict->getKey(k)))
                pending_.push_back(dict->getValNF(k).copy());
    } else if (object.isDict()) {
        for (int k = 0; k < object.dictGetLength(); ++k)
            if (!leadsAway(object.dictGetKey(k)))
                pending_.push_back(object.dictGetValNF(k).copy());
    } else if (object.isArray()) {
        for (int k = 0; k < object.arrayGetLength(); ++k)
            pending_.push_back(object.arrayGetNF(k).copy());
    }
}

void PageStreams::measure(const Object& stream, const Object& reference) {
    const std::optional<std::size_t> length = lengthOf(stream, reference);
    total_ += length.value_or(0);
    // Exactly contentBudget still passes. Two streams of 60% of it each pass on their own, but
    // their sum of 120% stops the walk.
    over_ = !length || total_ > contentBudget;
}

std::optional<std::size_t> PageStreams::lengthOf(const Object& stream, const Object& reference) {
    // A stream held directly has no object number to be kept under, so its length is not stored.
    if (!reference.isRef())
        return lengthWithin(stream.getStream(), contentBudget);
    const Key key{reference.getRefNum(), reference.getRefGen()};
    const auto known = lengths_.find(key);
    if (known != lengths_.end())
        return known->second;
    // A length past the budget is stored as an empty optional, so that stream is not decoded again
    // for a later page either.
    return lengths_[key] = lengthWithin(stream.getStream(), contentBudget);
}

std::size_t PageStreams::decodedLength(int number, int generation) const {
    const auto known = lengths_.find({number, generation});
    return known == lengths_.end() ? 0 : known->second.value_or(0);
}

}  // namespace sheetimport
