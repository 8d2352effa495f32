/*
 * Decides whether a request to the served pages is answered. The checks run in order: host, token
 * in the path, method, then the origin of a posted decision; the first that fails gives an HTTP
 * status and a reason. A request that passes gets status 0 and the name left after the token.
 */
#include "recognisers/sheetreview/request_guard.h"

#include <array>

#include "recognisers/sheetreview/serve_token.h"

namespace sheetreview {

namespace {

// "HOST:PORT" for each loopback address of the review.
std::array<std::string, 2> loopbackAuthorities(int port) {
    std::array<std::string, 2> authorities = {"127.0.0.1:", "[::1]:"};
    for (std::string& authority : authorities)
        authority += std::to_string(port);
    return authorities;
}

// Compares the whole text, so "localhost:8080" or a host without its port does not match.
bool loopbackHost(const std::string& host, int port) {
    for (const std::string& authority : loopbackAuthorities(port))
        if (host == authority)
            return true;
    return false;
}

bool ownOrigin(const std::string& origin, int port) {
    for (const std::string& authority : loopbackAuthorities(port))
        if (origin.size() == authority.size() + 7 && origin.compare(0, 7, "http://") == 0 &&
            origin.compare(7, std::string::npos, authority) == 0)
            return true;
    return false;
}

// The path after "/TOKEN/"; nullopt when the path does not start with it.
std::optional<std::string> underToken(const std::string& path, const std::string& token) {
    // The size test comes first because it keeps both index accesses within the path. For the
    // token "abc", the shortest match is "/abc/", which leaves an empty name.
    if (path.size() < token.size() + 2 || path[0] != '/' || path[token.size() + 1] != '/')
        return std::nullopt;
    if (!sameToken(std::string_view(path).substr(1, token.size()), token))
        return std::nullopt;
    return path.substr(token.size() + 2);
}

}  // namespace

std::string ServedAddress::url() const {
    std::string url = "http://";
    url += loopbackAuthorities(port)[0];
    url += "/";
    url += token;
    url += "/";
    return url;
}

GuardAnswer guardRequest(const RequestFacts& request, const ServedAddress& served) {
    if (!loopbackHost(request.host, served.port))
        return {403, "the Host is not this review's loopback address", "", ""};
    // The query is cut off first; without a '?' find gives npos and the whole path stays.
    const std::optional<std::string> name =
        underToken(request.path.substr(0, request.path.find('?')), served.token);
    if (!name)
        return {403, "the address carries no valid token", "", ""};
    const bool reading = request.method == "GET" || request.method == "HEAD";
    if (!reading && request.method != "POST")
        return {405, "only GET, HEAD and POST are answered", "", "GET, HEAD, POST"};
    // From here on only two pairs pass: reading any other name, or posting to decisionPath.
    const bool decision = *name == decisionPath;
    if (!reading && !decision)
        return {403, "only decisions are posted", "", ""};
    if (!reading && request.origin && !ownOrigin(*request.origin, served.port))
        return {403, "a decision from another origin", "", ""};
    if (reading && decision)
        return {405, "decisions are posted, never got", "", "POST"};
    return {0, "", *name, ""};
}

}  // namespace sheetreview
