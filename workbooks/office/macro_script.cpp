/*
 * Looks up a Basic Sub by searching the source text of the modules, then asks the document's
 * script provider for it by URI. basicMacro checks the name first, because it goes unescaped into
 * a regular expression and into a URI whose parts are joined by dots.
 */
#include "workbooks/office/macro_script.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/XEmbeddedScripts.hpp>
#include <com/sun/star/script/XLibraryContainer.hpp>
#include <com/sun/star/script/provider/XScriptProviderSupplier.hpp>

#include <regex>

#include "workbooks/office/office.h"
#include "workbooks/office/uno_text.h"

namespace office {

using namespace com::sun::star;
using uno::Reference;
using uno::UNO_QUERY_THROW;

namespace {

const rtl::OUString libraryName("Standard");

bool definesSub(const std::string& source, const std::string& name) {
    // With multiline, ^ matches at each line start, so a Sub behind a comment mark does not count.
    // Both "Public Sub gen_x (" and "sub gen_x(" match.
    const std::regex sub("^[ \\t]*(public[ \\t]+)?sub[ \\t]+" + name + "[ \\t]*\\(",
                         std::regex::icase | std::regex::multiline);
    return std::regex_search(source, sub);
}

bool isMacroName(const std::string& name) {
    return !name.empty() && std::regex_match(name, std::regex("[A-Za-z_][A-Za-z0-9_]*"));
}

rtl::OUString moduleDefining(const Reference<frame::XModel>& document, const std::string& name) {
    const Reference<script::XLibraryContainer> libraries(
        Reference<document::XEmbeddedScripts>(document, UNO_QUERY_THROW)->getBasicLibraries(),
        UNO_QUERY_THROW);
    if (!libraries->hasByName(libraryName))
        throw Error("the workbook has no Basic library Standard");
    // The library has to be loaded before the sources of its modules can be read.
    libraries->loadLibrary(libraryName);
    const Reference<container::XNameAccess> modules(libraries->getByName(libraryName),
                                                    UNO_QUERY_THROW);
    for (const rtl::OUString& module : modules->getElementNames()) {
        // A value that is no string leaves source empty, which matches nothing, so the search goes
        // on. The first module that matches wins.
        rtl::OUString source;
        modules->getByName(module) >>= source;
        if (definesSub(toUtf8(source), name))
            return module;
    }
    throw Error("no macro " + name + " in the workbook");
}

}  // namespace

Reference<script::provider::XScript> basicMacro(const Reference<frame::XModel>& document,
                                                const std::string& name) {
    if (!isMacroName(name))
        throw Error("not a macro name: " + name);
    // The path names library, module and macro in that order, as in Standard.Module1.gen_x.
    const rtl::OUString uri = "vnd.sun.star.script:" + libraryName + "." +
                              moduleDefining(document, name) + "." + fromUtf8(name) +
                              "?language=Basic&location=document";
    return Reference<script::provider::XScriptProviderSupplier>(document, UNO_QUERY_THROW)
        ->getScriptProvider()
        ->getScript(uri);
}

}  // namespace office
