#pragma once
// Turns UNO exceptions into office::Error with the operation named; a broken
// connection to the engine into office::EngineLost.

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>

#include <string>
#include <utility>

#include "workbooks/office/office.h"
#include "workbooks/office/uno_text.h"

namespace office {

template <class Operation>
decltype(auto) guarded(const char* what, Operation&& operation) {
    try {
        return std::forward<Operation>(operation)();
    } catch (const com::sun::star::lang::DisposedException& e) {
        throw EngineLost("the office engine is gone (" + std::string(what) +
                         "): " + toUtf8(e.Message));
    } catch (const com::sun::star::uno::Exception& e) {
        throw Error(std::string(what) + ": " + toUtf8(e.Message));
    }
}

}  // namespace office
