#pragma once

// Scanner kit with the TWAIN-style operations and states used by sheetscan,
// implemented on SANE.
//
// States: 1 source manager not loaded, 2 loaded, 3 open (SANE initialised),
// 4 source open (device opened, options set), 5 source enabled (taking
// sheets), 6 transfer ready (page started), 7 transferring (page being read).
//
// Environment: SHEETSCAN_DEVICE names the device; SHEETSCAN_OPTIONS holds
// further device options as name=value pairs separated by ";".

#include <cstddef>
#include <ostream>

using HWND = const void*;

extern int nState;  // the current state, 1 to 7
extern void* hDib;  // packed bitmap of the last transfer, null when there was none

namespace scanning {

// Pixel-type bits of the mask given to TWAIN_NegotiatePixelTypes.
constexpr unsigned TWPT_BW_MASK = 1u << 0;

extern std::ostream* messageLog;  // besides standard error, message boxes are written here when set

// The size in bytes of a bitmap handed out in hDib.
std::size_t TWAIN_DibSize(const void* dib);

}  // namespace scanning

// Picks the scanner that becomes the default source; nonzero when one was picked.
int TWAIN_SelectImageSource(HWND window);
// The given window, or the kit's proxy window when none is given.
HWND GetValidHwnd(HWND window);
// Initialises SANE; nonzero when the state is at least 3 afterwards.
int TWAIN_OpenSourceManager(HWND window);
// Opens the default source at 300 dpi with the options of SHEETSCAN_OPTIONS; nonzero in state 4.
int TWAIN_OpenDefaultSource();
// Restricts the source to the pixel types of the mask (only black and white is offered); nonzero on
// success.
int TWAIN_NegotiatePixelTypes(unsigned mask);
// Waits for one sheet and transfers it into hDib. Ends in state 5 after a
// transfer, in state 4 when the operator or the feeder ends the run, and in
// state 7 when a transfer failed. Nonzero when an image was transferred.
// SIGINT and SIGTERM are held while a page is taken and reach the program's
// own handlers afterwards.
int TWAIN_WaitForXfer(HWND window);
// As TWAIN_WaitForXfer; returns hDib.
void* TWAIN_WaitForNativeXfer(HWND window);
// Releases a bitmap handed out in hDib.
void TWAIN_FreeNative(void* dib);
// Ends a transfer in progress; the source stays enabled (state 5).
void TWAIN_AbortAllPendingXfers();
// Closes the source and SANE (state 1).
void TWAIN_UnloadSourceManager();
// Shows "TWAIN Error" with the text.
void TWAIN_ErrorBox(const char* text);
// Shows the text followed by the description of the last failure.
void TWAIN_ReportLastError(const char* text);
