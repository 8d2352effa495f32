#include "workbooks/office/open_workbooks.h"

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
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

void OpenWorkbooks::open(const std::string& fileName, const std::function<Document()>& load) {
    const std::string name = lowerAscii(fileNamePart(fileName));
    if (const auto found = byName_.find(name);
        found != byName_.end() && found->second.fileName == fileName)
        return;
    byName_[name] = Workbook{fileName, load(), {}};
}

OpenWorkbooks::Macro OpenWorkbooks::macro(const std::string& workbookName,
                                          const std::string& macroName) {
    const auto found = byName_.find(lowerAscii(workbookName));
    if (found == byName_.end())
        throw Error("workbook not open: " + workbookName);
    auto& macros = found->second.macros;
    if (const auto known = macros.find(macroName); known != macros.end())
        return known->second;
    return macros.emplace(macroName, basicMacro(found->second.document, macroName)).first->second;
}

}  // namespace office
