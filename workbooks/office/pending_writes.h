#pragma once
// Cell values, formulas and cell properties written but not yet sent to the
// engine. They are sent together before anything reads the document, runs a
// macro on it or saves it: values and formulas one call per rectangle of
// neighbouring cells, each property once for all the cells that take it.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/Any.hxx>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "workbooks/office/cell_address.h"

namespace office {

class PendingWrites {
  public:
    explicit PendingWrites(com::sun::star::uno::Reference<com::sun::star::frame::XModel> document);

    void putValue(const com::sun::star::uno::Reference<com::sun::star::table::XCellRange>& sheet,
                  sal_Int16 sheetIndex, CellPosition cell, const com::sun::star::uno::Any& value);
    // A formula in the engine's API grammar.
    void putFormula(const com::sun::star::uno::Reference<com::sun::star::table::XCellRange>& sheet,
                    sal_Int16 sheetIndex, CellPosition cell, const rtl::OUString& formula);
    // Drops the values and formulas of cells that are about to be overwritten.
    void forget(sal_Int16 sheetIndex, CellPosition first, CellPosition last);
    // The property for the cells between first and last; valueKey tells values
    // apart. A property given another value while one is pending sends what is pending first.
    void setProperty(sal_Int16 sheetIndex, CellPosition first, CellPosition last,
                     const std::string& name, const com::sun::star::uno::Any& value,
                     const std::string& valueKey);
    void flush();

  private:
    using Key = std::tuple<sal_Int16, int, int>;  // sheet, row, column
    struct Property {
        std::string name;
        std::string valueKey;
        com::sun::star::uno::Any value;
        std::vector<com::sun::star::table::CellRangeAddress> ranges;
    };

    template <class Interface, class Content, class Send>
    void sendBlocks(std::map<Key, Content>& cells, Send send);
    void flushValues();
    void flushFormulas();
    void flushProperties();

    com::sun::star::uno::Reference<com::sun::star::frame::XModel> document_;
    std::map<sal_Int16, com::sun::star::uno::Reference<com::sun::star::table::XCellRange>> sheets_;
    std::map<Key, com::sun::star::uno::Any> values_;
    std::map<Key, rtl::OUString> formulas_;
    std::vector<Property> properties_;
};

}  // namespace office
