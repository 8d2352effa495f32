// The served review over HTTP (cpp-httplib): on 127.0.0.1 and ::1 only, on a port the system
// gives, every request checked by the request guard.
#pragma once

#include <memory>

#include "recognisers/sheetreview/request_guard.h"
#include "recognisers/sheetreview/served_review.h"

namespace sheetreview {

// Largest request body taken; a larger one is answered 413 unread.
inline constexpr std::size_t largestRequestBody = 64 * 1024;

class ReviewServer {
  public:
    // Binds 127.0.0.1 on a port the system gives and ::1 on the same port (when the system has
    // IPv6), with a new token. Throws std::runtime_error when it cannot bind.
    explicit ReviewServer(ServedReview& review);
    ~ReviewServer();
    ReviewServer(const ReviewServer&) = delete;
    ReviewServer& operator=(const ReviewServer&) = delete;

    const ServedAddress& address() const { return address_; }
    // Serves until stop(); the requests being answered then are finished first.
    void run();
    // May be called from any thread, also before run().
    void stop();

  private:
    struct Listeners;
    ServedReview& review_;
    ServedAddress address_;
    std::unique_ptr<Listeners> listeners_;
};

}  // namespace sheetreview
