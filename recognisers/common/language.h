// The languages of what people read (pages, pictures, reports): Polish by default, English on
// request. Each phrase is written once with both of its texts.
#pragma once

namespace recognisers {

enum class Language { polish, english };

struct Phrase {
    const char* polish;
    const char* english;
};

inline const char* in(Language language, const Phrase& phrase) {
    return language == Language::polish ? phrase.polish : phrase.english;
}

// The same of any pair of texts with members `polish` and `english` (texts made at run time).
template <class Texts>
const auto& in(Language language, const Texts& texts) {
    return language == Language::polish ? texts.polish : texts.english;
}

// The `lang` attribute of a page in the language.
inline const char* languageCode(Language language) {
    return language == Language::polish ? "pl" : "en";
}

}  // namespace recognisers
