// Writes that fail are errors to handle, not signals that end the process.
#pragma once

namespace platform {

// Ignores SIGPIPE and SIGXFSZ for the whole process, so that a write to a pipe or
// socket whose reader has gone fails with EPIPE, and a write past the file-size
// limit with EFBIG, where the caller reports it, instead of ending the process
// in the middle of its work. Call first thing in main, before any thread starts.
void reportWriteFailuresAsErrors();

}  // namespace platform
