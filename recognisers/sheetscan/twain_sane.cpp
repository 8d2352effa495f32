/*
 * Drives a SANE scanner through a TWAIN-style set of calls, passing black-and-white sheets to the
 * caller as bitmaps in memory. The global nState carries the progress from call to call: opening
 * the manager gives 3, opening the source 4, and waiting for a transfer enables it (5), starts a
 * scan (6) and reads the page (7). The session, the device and the settings live in one shared
 * kit, so there is one scanner at a time. Failures come back as 0 with their text kept for a later
 * report. Unloading cancels, closes and ends SANE in that order.
 */
#include "recognisers/sheetscan/twain_sane.h"

#include <pthread.h>
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "recognisers/sheetscan/operator_prompts.h"
#include "recognisers/sheetscan/packed_dib.h"
#include "recognisers/sheetscan/sane_frame.h"
#include "recognisers/sheetscan/sane_options.h"
#include "recognisers/sheetscan/sane_session.h"
#include "recognisers/sheetscan/scanned_page.h"

int nState = 1;
// The bitmap of the latest transfer, or null when that transfer gave none. The caller releases it
// with TWAIN_FreeNative; the next transfer only overwrites the pointer.
void* hDib = nullptr;

namespace scanning {

// Receives a copy of each message shown on standard error; null means no copy.
std::ostream* messageLog = nullptr;

}  // namespace scanning

namespace {

using scanning::chooseDevice, scanning::messageLog, scanning::numberOption,
    scanning::operatorWantsSheet, scanning::OptionSetting, scanning::PackedDib,
    scanning::parseOptionList, scanning::readFrame, scanning::SaneDevice, scanning::SaneFailure,
    scanning::SaneSession, scanning::selectGreyOrColour, scanning::selectLineArt,
    scanning::selectResolution, scanning::setOption, scanning::sheetDib, scanning::sheetDpi,
    scanning::stringOption, scanning::TWPT_BW_MASK;

// Only its address matters: it gives GetValidHwnd something non-null to return.
constexpr char proxyWindow = 0;

// How to find the name of a scanner that can be opened.
const std::string listingHint =
    "scanimage -L lists the scanners SANE finds; SHEETSCAN_DEVICE=NAME chooses one of them.";

struct Kit {
    std::optional<SaneSession> session;  // from state 3
    std::optional<SaneDevice> device;    // from state 4; destroyed before the session
    std::string defaultSource;
    std::string lastFailure;
    std::vector<OptionSetting> extraOptions;
    bool feeder = false;
    int sheetsTaken = 0;  // since the source was enabled
};

Kit kit;

// A handed-out bitmap is preceded by its size.
constexpr std::size_t blockPrefix = alignof(std::max_align_t);

// The prefix is as long as the strictest fundamental alignment, so the bitmap behind it stays as
// well aligned as the block. Where that is 16, a bitmap of 1000 bytes takes 1016 and the caller
// gets the address 16 bytes in.
void* handOver(const PackedDib& dib) {
    auto* block = static_cast<unsigned char*>(::operator new(blockPrefix + dib.size));
    std::memcpy(block, &dib.size, sizeof dib.size);
    std::memcpy(block + blockPrefix, dib.bytes.get(), dib.size);
    return block + blockPrefix;
}

// Valid only for a pointer that handOver returned, and not for null.
const unsigned char* blockStart(const void* dib) {
    return static_cast<const unsigned char*>(dib) - blockPrefix;
}

bool interactive() {
    return isatty(STDIN_FILENO) != 0;
}

// Keeps the text for TWAIN_ReportLastError without showing it; the 0 lets callers write "return
// fail(...)".
int fail(std::string description) {
    kit.lastFailure = std::move(description);
    return 0;
}

void showBox(const std::string& text) {
    const bool ended = !text.empty() && text.back() == '\n';
    std::cerr << text << (ended ? "" : "\n") << std::flush;
    if (messageLog != nullptr)
        *messageLog << text << (ended ? "" : "\n") << std::flush;
}

// An earlier selection wins over SHEETSCAN_DEVICE, and that over the first scanner listed. The
// session must be open for the listing; an empty result means no scanner was found.
std::string defaultSourceName() {
    if (!kit.defaultSource.empty())
        return kit.defaultSource;
    if (const char* named = std::getenv("SHEETSCAN_DEVICE"); named != nullptr && *named != '\0')
        return named;
    const auto devices = kit.session->devices();
    return devices.empty() ? std::string() : devices.front().name;
}

constexpr std::chrono::seconds defaultStopLimit{30};

// How long a backend's sane_cancel, sane_close and sane_exit are waited for:
// SHEETSCAN_CANCEL_SECONDS, 30 s when unset (a feeder may take some seconds to eject a sheet);
// nothing when it is not a whole number of seconds from 1.
std::optional<std::chrono::seconds> stopLimitSetting() {
    const char* text = std::getenv("SHEETSCAN_CANCEL_SECONDS");
    if (text == nullptr || *text == '\0')
        return defaultStopLimit;
    const std::string_view value = text;
    int seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The whole text must be used up: "10s" stops before the "s" and is refused, as are "0", "-5"
    // and a number too large for int.
    if (error != std::errc() || end != value.data() + value.size() || seconds < 1)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

SANE_Handle device() {
    return kit.device->handle();
}

void applyExtraOptions() {
    for (const auto& [name, value] : kit.extraOptions)
        setOption(device(), name, value);
}

// "Automatic Document Feeder" and "ADF Duplex" both count as feeders. A device without a readable
// source option counts as a flatbed.
bool sourceIsFeeder() {
    std::string source = stringOption(device(), SANE_NAME_SCAN_SOURCE).value_or("");
    std::transform(source.begin(), source.end(), source.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return source.find("feeder") != std::string::npos || source.find("adf") != std::string::npos;
}

// The source is read here, after the operator's extra options were applied, since those may switch
// to the feeder.
void enableSource() {
    kit.feeder = sourceIsFeeder();
    kit.sheetsTaken = 0;
    nState = 5;
}

void reportScanFailure(const std::string& description) {
    kit.lastFailure = description;
    TWAIN_ErrorBox(description.c_str());
}

// Reports a SANE call that did not return within the limit, as "WHAT within N s (CALL did not
// return)" and the rest.
void reportStuck(const std::string& what, const char* call, const std::string& rest) {
    const auto limit = kit.session->stopLimit();
    // With a limit of 30 s this gives, for example, "SANE did not end within 30 s (sane_exit did
    // not return)."
    reportScanFailure(
        what + " within " +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " s (" +
        call + " did not return)" + rest);
}

const std::string switchOffAndOn = "Switch the scanner off and on again before the next run.";

// Ends the scan in hand. A backend that does not return within the limit is reported once and
// the SANE session given up: the scanning then ends as when the feeder is empty.
void cancelScan() {
    // Once the session is given up the backend is not called again, so neither the wait nor the
    // report is repeated.
    if (kit.session->givenUp() || kit.device->cancel())
        return;
    reportStuck("The scanner did not end the scan", "sane_cancel",
                "; the scanning ends here. " + switchOffAndOn);
}

// From state 4 a further TWAIN_WaitForXfer enables the source afresh and counts sheets from 0
// again.
void disableSource() {
    cancelScan();
    nState = 4;
}

// A feeder is emptied; at a flatbed the operator is asked, or without a
// terminal one sheet is taken.
bool sheetWanted() {
    if (kit.feeder)
        return true;
    if (interactive())
        return operatorWantsSheet(std::cin, std::cerr);
    return kit.sheetsTaken == 0;
}

bool endsFeeding(SANE_Status status) {
    return status == SANE_STATUS_NO_DOCS || status == SANE_STATUS_CANCELLED;
}

// Holds SIGINT and SIGTERM while a page is taken, and then puts back the
// program's own handlers before they can arrive: a backend may install
// handlers of its own for its reader, and a page is either taken whole or
// not at all.
class StopSignalsHeld {
  public:
    StopSignalsHeld() {
        // The signals are blocked before the handlers are read, and the destructor puts the
        // handlers back before it unblocks. A signal that arrives in between stays pending and
        // then reaches the program's own handler, not one set by a backend.
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &held, &previousMask_);
        sigaction(SIGINT, nullptr, &interrupt_);
        sigaction(SIGTERM, nullptr, &terminate_);
    }
    ~StopSignalsHeld() {
        sigaction(SIGINT, &interrupt_, nullptr);
        sigaction(SIGTERM, &terminate_, nullptr);
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

  private:
    sigset_t previousMask_{};
    struct sigaction interrupt_ {};
    struct sigaction terminate_ {};
};

// Expects a started scan. Failures leave the state at 7, where TWAIN_WaitForXfer refuses to go on
// until TWAIN_AbortAllPendingXfers or an unload; only a feed that ends without data goes back to
// 4.
int transferPage() {
    SANE_Parameters frame{};
    std::vector<unsigned char> data;
    nState = 7;
    const SANE_Status status = readFrame(device(), frame, data);
    // End of file is the status of a completely read frame. A cancel or an empty feeder counts as
    // a quiet end only when no data came; after part of a page it is a failure.
    if (status != SANE_STATUS_EOF) {
        if (endsFeeding(status) && data.empty()) {
            disableSource();
            return 0;
        }
        reportScanFailure(std::string("Scanning failed: ") + sane_strstatus(status));
        return 0;
    }
    if (!frame.last_frame) {
        reportScanFailure(
            "Scanning failed: the scanner sends images in several passes, which is not supported.");
        return 0;
    }
    try {
        // Asks the device for the resolution in force, because the extra options may have changed
        // the one requested at opening.
        const double dpi = numberOption(device(), SANE_NAME_SCAN_RESOLUTION).value_or(sheetDpi);
        hDib = handOver(sheetDib(frame, data, dpi));
    } catch (const std::runtime_error& error) {
        reportScanFailure(error.what());
        return 0;
    }
    ++kit.sheetsTaken;
    // If this cancel gets stuck, the page already read is still delivered; the next
    // TWAIN_WaitForXfer then ends the scanning.
    if (!kit.feeder)
        cancelScan();  // a flatbed scan is over; a feeder goes on with its next page
    nState = 5;
    return 1;
}

}  // namespace

// SHEETSCAN_DEVICE settles the choice without a question. Otherwise the operator chooses from the
// list; on failure or an empty choice the former default stays.
int TWAIN_SelectImageSource(HWND) {
    if (const char* named = std::getenv("SHEETSCAN_DEVICE"); named != nullptr && *named != '\0') {
        kit.defaultSource = named;
        return 1;
    }
    std::string chosen;
    try {
        std::optional<SaneSession> ownSession;
        // A session of its own is opened only while the manager is closed, and lasts just for the
        // listing.
        if (!kit.session)
            ownSession.emplace(defaultStopLimit);
        const SaneSession& session = kit.session ? *kit.session : *ownSession;
        chosen = chooseDevice(session.devices(), interactive(), std::cin, std::cerr);
    } catch (const SaneFailure&) {
        return 0;
    }
    if (chosen.empty())
        return 0;
    kit.defaultSource = chosen;
    return 1;
}

HWND GetValidHwnd(HWND window) {
    return window != nullptr ? window : &proxyWindow;
}

int TWAIN_OpenSourceManager(HWND) {
    if (nState >= 3)
        return 1;
    nState = 2;
    try {
        // An invalid limit is replaced by the default here; TWAIN_OpenDefaultSource then refuses
        // it with a message.
        kit.session.emplace(stopLimitSetting().value_or(defaultStopLimit));
    } catch (const SaneFailure& failure) {
        nState = 1;
        return fail(failure.what());
    }
    nState = 3;
    return 1;
}

int TWAIN_OpenDefaultSource() {
    if (nState != 3)
        return nState == 4 ? 1 : fail("The source manager is not open.");
    const std::string name = defaultSourceName();
    if (name.empty())
        return fail(
            "No scanner was found: none is connected and switched on, or SANE has no driver for "
            "it. " +
            listingHint);
    // An unset variable yields the default, so an empty result means getenv returns a text here.
    if (!stopLimitSetting())
        return fail("SHEETSCAN_CANCEL_SECONDS: \"" +
                    std::string(std::getenv("SHEETSCAN_CANCEL_SECONDS")) +
                    "\" is not a whole number of seconds from 1.");
    try {
        kit.device.emplace(*kit.session, name);
    } catch (const SaneFailure& failure) {
        return fail(failure.what() + (". " + listingHint));
    }
    try {
        const char* extra = std::getenv("SHEETSCAN_OPTIONS");
        kit.extraOptions = parseOptionList(extra != nullptr ? extra : "");
        // The operator's options come after the resolution so that they can override it.
        selectResolution(device(), sheetDpi);
        applyExtraOptions();
    } catch (const std::runtime_error& error) {
        // Keeps the device empty while the state is still 3, so that opening can be tried again.
        kit.device.reset();
        return fail(error.what());
    }
    nState = 4;
    return 1;
}

int TWAIN_NegotiatePixelTypes(unsigned mask) {
    if (nState != 4)
        return fail("No source is open.");
    if ((mask & TWPT_BW_MASK) == 0)
        return fail("Only black and white images can be requested.");
    try {
        // Grey or colour is tried only when line art cannot be selected.
        if (!selectLineArt(device()) && !selectGreyOrColour(device()))
            return fail("The scanner can deliver neither 1-bit line art, nor grey, nor colour.");
        applyExtraOptions();  // the operator's own settings stay in force
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }
    return 1;
}

int TWAIN_WaitForXfer(HWND) {
    // Cleared before any early return, because TWAIN_WaitForNativeXfer reports failure through
    // this pointer alone.
    hDib = nullptr;
    if (nState < 4 || nState > 5)
        return 0;
    if (kit.session->givenUp()) {
        nState = 4;
        return 0;
    }
    if (nState == 4)
        enableSource();
    if (!sheetWanted()) {
        disableSource();
        return 0;
    }
    // Held only after the operator was asked, so that a stop signal can still interrupt the
    // prompt. It lasts until the return, through reading and any cancel.
    const StopSignalsHeld held;
    if (const SANE_Status status = sane_start(device()); status != SANE_STATUS_GOOD) {
        if (!endsFeeding(status))
            reportScanFailure(std::string("Scanning failed: ") + sane_strstatus(status));
        disableSource();
        return 0;
    }
    nState = 6;
    return transferPage();
}

void* TWAIN_WaitForNativeXfer(HWND window) {
    TWAIN_WaitForXfer(window);
    return hDib;
}

// Takes null. The block begins before the bitmap, so the caller cannot delete the pointer
// directly.
void TWAIN_FreeNative(void* dib) {
    if (dib != nullptr)
        ::operator delete(const_cast<unsigned char*>(blockStart(dib)));
}

namespace scanning {

// The size of the bitmap without its prefix; the pointer must come from a transfer and not be
// null.
std::size_t TWAIN_DibSize(const void* dib) {
    std::size_t size = 0;
    std::memcpy(&size, blockStart(dib), sizeof size);
    return size;
}

}  // namespace scanning

void TWAIN_AbortAllPendingXfers() {
    // After a feeder page the state is back at 5, so this does nothing then; the unload cancels
    // that scan.
    if (nState < 6)
        return;
    cancelScan();
    nState = 5;
}

void TWAIN_UnloadSourceManager() {
    if (nState >= 5)
        cancelScan();
    if (kit.device) {
        // Remembering whether the session was already given up keeps one stall from being reported
        // again at each later step: after a stuck sane_cancel, the close and the end stay silent.
        const bool givenUpBefore = kit.session->givenUp();
        if (!kit.device->close() && !givenUpBefore)
            reportStuck("The scanner was not closed", "sane_close", ". " + switchOffAndOn);
        kit.device.reset();
    }
    if (kit.session) {
        const bool givenUpBefore = kit.session->givenUp();
        if (!kit.session->end() && !givenUpBefore)
            reportStuck("SANE did not end", "sane_exit", ".");
        kit.session.reset();
    }
    nState = 1;
}

void TWAIN_ErrorBox(const char* text) {
    showBox(std::string("TWAIN Error: ") + text);
}

void TWAIN_ReportLastError(const char* text) {
    // The caller's text comes first, with the last recorded failure, if any, on the next line.
    showBox(kit.lastFailure.empty() ? std::string(text) : text + ("\n" + kit.lastFailure));
}
