#pragma once
// Cell values written but not yet sent to the engine. They are sent together,
// one call per rectangle of neighbouring cells, before anything reads the
// document, runs a macro on it or saves it.

#include <map>
#include <tuple>
#include <vector>

#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/Any.hxx>

#include "cell_address.h"

namespace office {

class PendingValues {
  public:
    void put(const com::sun::star::uno::Reference<com::sun::star::table::XCellRange>& sheet,
             sal_Int16 sheetIndex, CellPosition cell, const com::sun::star::uno::Any& value);
    // Drops the values of cells that are about to be overwritten.
    void forget(sal_Int16 sheetIndex, CellPosition first, CellPosition last);
    void flush();

  private:
    struct Block {
        sal_Int16 sheet;
        int firstRow;
        int lastRow;
        int firstColumn;
        int lastColumn;
        std::vector<std::vector<com::sun::star::uno::Any>> rows;
    };

    std::vector<Block> blocks() const;

    std::map<sal_Int16, com::sun::star::uno::Reference<com::sun::star::table::XCellRange>> sheets_;
    std::map<std::tuple<sal_Int16, int, int>, com::sun::star::uno::Any>
        values_;  // sheet, row, column
};

}  // namespace office
