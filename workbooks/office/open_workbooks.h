#pragma once
// The workbooks opened on one engine. They stay open for the engine's later connections, as
// Excel keeps an opened workbook open, and opening one again keeps the one that is open. Their
// macros are looked up once.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/script/provider/XScript.hpp>

#include <functional>
#include <map>
#include <string>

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

  private:
    struct Workbook {
        std::string fileName;
        Document document;
        std::map<std::string, Macro> macros;
    };
    std::map<std::string, Workbook> byName_;  // by file-name part, ASCII letters in lower case
};

}  // namespace office
