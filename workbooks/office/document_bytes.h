#pragma once
// Documents pass between the files and the engine as bytes read and written by
// this process: the engine never opens a file of ours, so it needs no access to
// it and its charset cannot change a file name.

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/io/XInputStream.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <string>

namespace office {

// A stream in the engine over the bytes of the file.
com::sun::star::uno::Reference<com::sun::star::io::XInputStream> fileStream(
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& context,
    const std::string& path);

// Stores the document with the arguments (its filter) and writes the bytes to the file.
void storeToFile(
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& context,
    const com::sun::star::uno::Reference<com::sun::star::frame::XStorable>& document,
    const com::sun::star::uno::Sequence<com::sun::star::beans::PropertyValue>& arguments,
    const std::string& path);

}  // namespace office
