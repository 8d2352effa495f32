// Which requests the served review answers: only those of a browser on this machine that knows
// the address's token.
#pragma once

#include <optional>
#include <string>

namespace sheetreview {

// Where the review is served: the port (on 127.0.0.1 and ::1) and the token.
struct ServedAddress {
    int port = 0;
    std::string token;

    // "http://127.0.0.1:PORT/TOKEN/", the address to open.
    std::string url() const;
};

struct RequestFacts {
    std::string method;
    std::string path;                   // the target as sent, before any decoding
    std::string host;                   // the Host header
    std::optional<std::string> origin;  // the Origin header when sent
};

// The path under the token of every address: "/TOKEN/" + decisionPath takes the decisions.
inline constexpr const char* decisionPath = "poprawka";

struct GuardAnswer {
    int status = 0;      // 0: the request goes on; otherwise the HTTP status to answer with
    std::string reason;  // why it was refused
    std::string name;    // for a request that goes on: the path after "/TOKEN/", no query
    std::string allow;   // for a 405: the methods the path answers (the Allow header)
};

// Refuses (in this order) a Host that is not 127.0.0.1:PORT or [::1]:PORT (403), a path without
// the token (403), a method other than GET, HEAD and POST (405), a POST anywhere but the
// decisions or from another Origin (403), and a GET or HEAD of the decisions (405).
GuardAnswer guardRequest(const RequestFacts& request, const ServedAddress& served);

}  // namespace sheetreview
