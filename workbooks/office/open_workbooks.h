#pragma once
// The workbooks opened on one engine. They stay open for the engine's later connections, as
// Excel keeps an opened workbook open, and opening one again keeps the one that is open. Their
// macros are looked up once. The workbooks made from templates are kept track of until they are
// closed, so that what is left open can be closed when the engine is let go.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/script/provider/XScript.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace office {

class OpenWorkbooks {
  public:
    using Document = com::sun::star::uno::Reference<com::sun::star::frame::XModel>;
    using Macro = com::sun::star::uno::Reference<com::sun::star::script::provider::XScript>;

    // The workbook of the file: the open one, or the one `load` opens, which then takes the
    // place of any open workbook of the same name.
    void open(const std::string& fileName, const std::function<Document()>& load);
    // The macro of that name in the open workbook of that name (letter case ignored), such as
    // the one of "formXLS.xls!gen_naglowek"; throws office::Error when either is missing.
    Macro macro(const std::string& workbookName, const std::string& macroName);

    // A workbook made from a template, open until closed() is told of it.
    void added(const Document& document);
    void closed(const Document& document);
    // Closes every workbook opened or added here and not closed since; an engine that is gone or
    // a document that refuses is passed over.
    void closeAll();

  private:
    struct Workbook {
        std::string fileName;
        Document document;
        std::map<std::string, Macro> macros;
    };
    std::map<std::string, Workbook> byName_;  // by file-name part, ASCII letters in lower case
    std::vector<Document> others_;  // added, or opened and then replaced by one of the same name
};

}  // namespace office
