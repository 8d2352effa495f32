/*
 * Moves document contents between disk and engine through memory. For reading, the file is loaded
 * whole and wrapped in an engine stream; for writing, the document is stored into an engine stream
 * whose bytes are then fetched and written out.
 */
#include "workbooks/office/document_bytes.h"

#include <com/sun/star/io/SequenceInputStream.hpp>
#include <com/sun/star/io/SequenceOutputStream.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/regular_file.h"
#include "workbooks/office/office.h"

namespace office {

namespace css = com::sun::star;
using css::uno::Reference;

Reference<css::io::XInputStream> fileStream(const Reference<css::uno::XComponentContext>& context,
                                            const std::string& path) {
    std::string bytes;
    try {
        // A FIFO or device in the tool directory never blocks the run.
        bytes = platform::InputFile(path).readAll();
    } catch (const platform::UnreadableFile& e) {
        // Callers get the office's own error type, with the reader's message kept.
        throw Error(e.what());
    }
    const css::uno::Sequence<sal_Int8> content(reinterpret_cast<const sal_Int8*>(bytes.data()),
                                               static_cast<sal_Int32>(bytes.size()));
    return Reference<css::io::XInputStream>(
        css::io::SequenceInputStream::createStreamFromSequence(context, content).get());
}

void storeToFile(const Reference<css::uno::XComponentContext>& context,
                 const Reference<css::frame::XStorable>& document,
                 const css::uno::Sequence<css::beans::PropertyValue>& arguments,
                 const std::string& path) {
    const Reference<css::io::XSequenceOutputStream> stream =
        css::io::SequenceOutputStream::create(context);
    // One place more than the given arguments: they keep their order and the stream goes last.
    css::uno::Sequence<css::beans::PropertyValue> withStream(arguments.getLength() + 1);
    std::copy(arguments.begin(), arguments.end(), withStream.getArray());
    withStream.getArray()[arguments.getLength()].Name = "OutputStream";
    withStream.getArray()[arguments.getLength()].Value <<= stream;
    // This URL makes the engine store into the OutputStream argument instead of a file.
    document->storeToURL("private:stream", withStream);
    const css::uno::Sequence<sal_Int8> content = stream->getWrittenBytes();
    // Opened only after the engine has delivered the bytes, so a failed store leaves an existing
    // file as it was.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(content.getConstArray()), content.getLength());
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    file.close();
    if (!file)
        throw Error("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace office
