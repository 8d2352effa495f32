/*
 * Makes the token from the system's random bytes and compares a given text with it without
 * stopping at the first difference.
 */
#include "recognisers/sheetreview/serve_token.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sheetreview {

std::string newToken() {
    std::array<unsigned char, 32> bytes{};
    std::size_t filled = 0;
    // getrandom may be interrupted or give fewer bytes than asked, so the loop asks for the rest;
    // a result of 0 counts as failure.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::runtime_error(std::string("no random bytes from the system: ") +
                                     std::strerror(errno));
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    for (const unsigned char byte : bytes) {
        // High half first: byte 167 gives 167 >> 4 = 10, "a", then 167 & 15 = 7, "7".
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

bool sameToken(std::string_view given, std::string_view token) {
    if (given.size() != token.size())
        return false;
    // Gathers the differing bits of all positions; it stays 0 only when every pair is equal.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

}  // namespace sheetreview
