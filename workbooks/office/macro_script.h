#pragma once
// Finds a Basic macro of a document's Standard library by its name.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/script/provider/XScript.hpp>

#include <string>

namespace office {

// The macro (a Sub of that name, letter case ignored) in any module of the
// document's Standard Basic library, through the document's script provider.
com::sun::star::uno::Reference<com::sun::star::script::provider::XScript> basicMacro(
    const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& document,
    const std::string& name);

}  // namespace office
