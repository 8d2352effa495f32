// A SANE backend for tests, "stalling", loaded by SANE's dll backend from a directory in
// LD_LIBRARY_PATH: one flatbed device, "stalling:flatbed", that scans the 1-bit PBM file named
// by STALLING_PAGE as line art at 300 dpi. The call named by STALLING_CALL (cancel, close or
// exit) returns after the seconds in STALLING_SECONDS, or never when that says "never" (as
// SANE's test backend sometimes does after its reader thread was cancelled inside malloc).
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Page {
    int width = 0;
    int height = 0;
    std::vector<SANE_Byte> rows;  // top row first, 1 = black, rows padded to bytes
};

struct Scan {
    Page page;
    std::size_t sent = 0;
    bool started = false;
};

Scan scan;

const SANE_Device device = {"flatbed", "Tests", "stalling", "flatbed scanner"};
const SANE_Device* devices[] = {&device, nullptr};

const SANE_Option_Descriptor optionCount = {
    SANE_NAME_NUM_OPTIONS, SANE_TITLE_NUM_OPTIONS, SANE_DESC_NUM_OPTIONS,
    SANE_TYPE_INT,         SANE_UNIT_NONE,         sizeof(SANE_Word),
    SANE_CAP_SOFT_DETECT,  SANE_CONSTRAINT_NONE,   {nullptr}};

// The binary PBM file (P4) of STALLING_PAGE; an empty page when it cannot be read.
Page readPage() {
    Page page;
    const char* name = std::getenv("STALLING_PAGE");
    std::ifstream file(name != nullptr ? name : "", std::ios::binary);
    std::string magic;
    if (!(file >> magic >> page.width >> page.height) || magic != "P4")
        return {};
    file.get();
    page.rows.resize(static_cast<std::size_t>((page.width + 7) / 8) * page.height);
    file.read(reinterpret_cast<char*>(page.rows.data()),
              static_cast<std::streamsize>(page.rows.size()));
    return file ? page : Page{};
}

// Returns at once unless `call` is the one STALLING_CALL names.
void stallIfTold(const char* call) {
    const char* stalling = std::getenv("STALLING_CALL");
    if (stalling == nullptr || std::strcmp(stalling, call) != 0)
        return;
    const char* seconds = std::getenv("STALLING_SECONDS");
    if (seconds != nullptr && std::strcmp(seconds, "never") == 0) {
        for (;;)
            pause();
    }
    sleep(seconds != nullptr ? static_cast<unsigned>(std::atoi(seconds)) : 0);
}

}  // namespace

extern "C" {

SANE_Status sane_stalling_init(SANE_Int* version, SANE_Auth_Callback) {
    if (version != nullptr)
        *version = SANE_VERSION_CODE(SANE_CURRENT_MAJOR, 0, 0);
    return SANE_STATUS_GOOD;
}

void sane_stalling_exit() {
    stallIfTold("exit");
}

SANE_Status sane_stalling_get_devices(const SANE_Device*** list, SANE_Bool) {
    *list = devices;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_stalling_open(SANE_String_Const name, SANE_Handle* handle) {
    if (name[0] != '\0' && std::strcmp(name, device.name) != 0)
        return SANE_STATUS_INVAL;
    *handle = &scan;
    return SANE_STATUS_GOOD;
}

void sane_stalling_close(SANE_Handle) {
    stallIfTold("close");
}

const SANE_Option_Descriptor* sane_stalling_get_option_descriptor(SANE_Handle, SANE_Int option) {
    return option == 0 ? &optionCount : nullptr;
}

SANE_Status sane_stalling_control_option(SANE_Handle, SANE_Int option, SANE_Action action,
                                         void* value, SANE_Int*) {
    if (option != 0 || action != SANE_ACTION_GET_VALUE)
        return SANE_STATUS_INVAL;
    *static_cast<SANE_Word*>(value) = 1;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_stalling_get_parameters(SANE_Handle, SANE_Parameters* parameters) {
    *parameters = {SANE_FRAME_GRAY, SANE_TRUE,        (scan.page.width + 7) / 8,
                   scan.page.width, scan.page.height, 1};
    return SANE_STATUS_GOOD;
}

SANE_Status sane_stalling_start(SANE_Handle) {
    scan.page = readPage();
    if (scan.page.rows.empty())
        return SANE_STATUS_IO_ERROR;
    scan.sent = 0;
    scan.started = true;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_stalling_read(SANE_Handle, SANE_Byte* data, SANE_Int most, SANE_Int* length) {
    *length = 0;
    if (!scan.started)
        return SANE_STATUS_CANCELLED;
    const std::size_t count =
        std::min(scan.page.rows.size() - scan.sent, static_cast<std::size_t>(most));
    if (count == 0)
        return SANE_STATUS_EOF;
    std::memcpy(data, scan.page.rows.data() + scan.sent, count);
    scan.sent += count;
    *length = static_cast<SANE_Int>(count);
    return SANE_STATUS_GOOD;
}

void sane_stalling_cancel(SANE_Handle) {
    scan.started = false;
    stallIfTold("cancel");
}

SANE_Status sane_stalling_set_io_mode(SANE_Handle, SANE_Bool nonBlocking) {
    return nonBlocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_stalling_get_select_fd(SANE_Handle, SANE_Int*) {
    return SANE_STATUS_UNSUPPORTED;
}

}  // extern "C"
