// Names a test case that runs past its time limit: its stacks, then an abort.
#pragma once

#include <chrono>

namespace testsupport {

// From now on, a test case still running `limit` after it started has the stacks
// of this process and of every process below it printed on standard error (by
// gdb), its child processes killed, and the test program aborted, so that a hang
// fails at once and shows where it stood.
void watchForHangs(std::chrono::seconds limit);

}  // namespace testsupport
