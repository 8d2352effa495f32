// `sheetreview --serve` running in a directory for a test, and raw HTTP requests to it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sheetreview_testing {

class ServedReviewProcess {
  public:
    // Starts TOOL_DIR/sheetreview --serve [arguments] TOOL_DIR in `dir` and waits (up to a
    // minute) for the address it prints. Throws std::runtime_error when none comes.
    explicit ServedReviewProcess(const std::filesystem::path& dir,
                                 const std::vector<std::string>& arguments = {});
    ~ServedReviewProcess();
    ServedReviewProcess(const ServedReviewProcess&) = delete;
    ServedReviewProcess& operator=(const ServedReviewProcess&) = delete;

    const std::string& url() const { return url_; }
    int port() const { return port_; }
    const std::string& token() const { return token_; }
    pid_t pid() const { return pid_; }
    // Sends the signal and waits: the exit status, -1 when a signal ended it.
    int end(int signal);
    // What it wrote on standard error so far.
    std::string errors() const;

  private:
    pid_t pid_ = -1;
    std::string url_;
    int port_ = 0;
    std::string token_;
    std::filesystem::path errorFile_;
};

// Sends the bytes to address:port over TCP (IPv4 or IPv6 by the address's form) and returns the
// whole answer; empty when no connection could be made. The request should ask to close.
std::string rawHttp(const std::string& address, int port, const std::string& request);

// The status code of an HTTP answer; 0 when it has none.
int statusOf(const std::string& answer);

// "METHOD TARGET HTTP/1.1" with the Host, Connection: close, the extra header lines (each
// ending in CR LF) and, for a body, its length and form type.
std::string httpRequest(const std::string& method, const std::string& target,
                        const std::string& host, const std::string& headers = "",
                        const std::string& body = "");

}  // namespace sheetreview_testing
