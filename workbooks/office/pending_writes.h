#pragma once
// Cell values, formulas and cell properties on their way to the engine. Batched, they wait and
// are sent together before anything reads the document, runs a macro on it or saves it: values
// and formulas one call per rectangle of neighbouring cells, each property value once for all
// the cells that take it. One by one, each is sent at once with the plain call for it: the
// straightforward way that the batched one must give the same workbook as.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/Any.hxx>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "workbooks/office/cell_address.h"
#include "workbooks/office/office.h"

namespace office {

class PendingWrites {
  public:
    using Sheet = com::sun::star::uno::Reference<com::sun::star::table::XCellRange>;

    PendingWrites(com::sun::star::uno::Reference<com::sun::star::frame::XModel> document,
                  Sending sending);

    // A value for the cell; an empty (void) value clears its content.
    void putValue(const Sheet& sheet, sal_Int16 sheetIndex, CellPosition cell,
                  const com::sun::star::uno::Any& value);
    // A formula in the engine's API grammar.
    void putFormula(const Sheet& sheet, sal_Int16 sheetIndex, CellPosition cell,
                    const rtl::OUString& formula);
    // The property for the cells between first and last; valueKey tells values apart. A value
    // for cells that another value of the property waits for sends what is pending first.
    void setProperty(const Sheet& sheet, sal_Int16 sheetIndex, CellPosition first,
                     CellPosition last, const std::string& name,
                     const com::sun::star::uno::Any& value, const std::string& valueKey);
    // The columns from first to last shown or hidden; neighbouring columns go in one call.
    void setColumnsVisible(const Sheet& sheet, sal_Int16 sheetIndex, int firstColumn,
                           int lastColumn, bool visible);
    void flush();

  private:
    using Key = std::tuple<sal_Int16, int, int>;  // sheet, row, column
    struct Property {
        std::string name;
        std::string valueKey;
        com::sun::star::uno::Any value;
        std::vector<com::sun::star::table::CellRangeAddress> ranges;
    };

    // Properties set on the same cells, by name.
    struct PropertyGroup {
        std::vector<com::sun::star::table::CellRangeAddress> ranges;
        std::map<std::string, com::sun::star::uno::Any> values;
    };

    Property& pendingProperty(const com::sun::star::table::CellRangeAddress& range,
                              const std::string& name, const com::sun::star::uno::Any& value,
                              const std::string& valueKey);
    template <class Interface, class Content, class Send>
    void sendBlocks(std::map<Key, Content>& cells, Send send);
    void flushValues();
    void flushFormulas();
    void flushProperties();
    void flushColumns();
    com::sun::star::uno::Reference<com::sun::star::uno::XInterface> cellsOfGroup(
        const PropertyGroup& group) const;
    void sendGroup(const PropertyGroup& group);

    com::sun::star::uno::Reference<com::sun::star::lang::XMultiServiceFactory> factory_;
    Sending sending_;
    std::map<sal_Int16, Sheet> sheets_;
    std::map<Key, com::sun::star::uno::Any> values_;
    std::map<Key, rtl::OUString> formulas_;
    std::vector<Property> properties_;
    std::map<std::pair<sal_Int16, int>, bool> columnsVisible_;  // sheet, column
};

}  // namespace office
