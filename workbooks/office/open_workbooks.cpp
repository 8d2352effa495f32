/*
 * Keeps the documents of one engine in two places: a map keyed by lower-cased file name, whose
 * entries also cache the macros looked up in them, and a plain list of added or displaced
 * documents. open() fills the map and moves a displaced document to the list, macro() reads the
 * map, and closeAll() empties both before closing what they held.
 */
#include "workbooks/office/open_workbooks.h"

#include <com/sun/star/util/XCloseable.hpp>

#include "workbooks/office/macro_script.h"
#include "workbooks/office/office.h"

namespace office {

namespace {

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string fileNamePart(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is the
    // name.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

void OpenWorkbooks::open(const std::string& fileName, const std::function<Document()>& load) {
    const std::string name = lowerAscii(fileNamePart(fileName));
    // The key ignores folder and letter case, the comparison does not: "/b/form.xls" displaces an
    // open "/a/Form.xls".
    if (const auto found = byName_.find(name);
        found != byName_.end() && found->second.fileName == fileName)
        return;
    // load() runs before the map or the list changes, so if it throws the earlier workbook stays
    // in place.
    Workbook opened{fileName, load(), {}};
    if (const auto replaced = byName_.find(name); replaced != byName_.end())
        others_.push_back(replaced->second.document);
    byName_[name] = std::move(opened);
}

OpenWorkbooks::Macro OpenWorkbooks::macro(const std::string& workbookName,
                                          const std::string& macroName) {
    const auto found = byName_.find(lowerAscii(workbookName));
    if (found == byName_.end())
        throw Error("workbook not open: " + workbookName);
    auto& macros = found->second.macros;
    if (const auto known = macros.find(macroName); known != macros.end())
        return known->second;
    // A lookup that throws stores nothing, so the next call tries again.
    return macros.emplace(macroName, basicMacro(found->second.document, macroName)).first->second;
}

void OpenWorkbooks::added(const Document& document) {
    others_.push_back(document);
}

void OpenWorkbooks::closed(const Document& document) {
    std::erase(others_, document);
}

void OpenWorkbooks::closeAll() {
    std::vector<Document> documents = std::move(others_);
    others_.clear();
    for (auto& [name, workbook] : byName_)
        documents.push_back(workbook.document);
    byName_.clear();
    for (const Document& document : documents) {
        try {
            com::sun::star::uno::Reference<com::sun::star::util::XCloseable>(
                document, com::sun::star::uno::UNO_QUERY_THROW)
                ->close(true);
        } catch (const com::sun::star::uno::Exception&) {
            // Gone with the engine, or already closed.
        }
    }
}

}  // namespace office
