/*
 * Checks guardRequest against a table of requests, one test to a row, then the Allow header, the
 * tokens and the served address. The table's paths are built from the same ServedAddress that
 * guardRequest is given, and its hosts and origins spell out that address's port, so the two must
 * change together. The token tests call newToken and sameToken directly and share nothing with the
 * table.
 */
#include "recognisers/sheetreview/request_guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "recognisers/sheetreview/serve_token.h"
#include "testsupport/case_name.h"

namespace sheetreview {
namespace {

// Must stand before `page`, which is built from it: objects of one file are initialised in the
// order they are defined. The token is as long as those newToken gives.
const ServedAddress served{4321, std::string(64, 'a')};
const std::string page = "/" + served.token + "/";

// An empty name_ is expected for the page itself as well as for each refusal, so only the status
// tells these apart.
struct GuardCase {
    const char* name;
    RequestFacts request;
    int status;         // 0: passes
    std::string name_;  // what passes on
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

// Several refused values are near misses that a looser comparison would let through: port 43210
// begins with 4321, and the longer token begins with the right one. "null" is what a browser sends
// as the Origin of a page that has none it can name.
const GuardCase guardCases[] = {
    {"ThePage", {"GET", page, "127.0.0.1:4321", {}}, 0, ""},
    {"ThePageOverIpv6", {"HEAD", page, "[::1]:4321", {}}, 0, ""},
    {"AnImageWithoutItsQuery",
     {"GET", page + "skaner0001.png?x=1", "127.0.0.1:4321", {}},
     0,
     "skaner0001.png"},
    {"ADecision",
     {"POST", page + "poprawka", "127.0.0.1:4321", "http://127.0.0.1:4321"},
     0,
     "poprawka"},
    {"ADecisionWithoutOrigin", {"POST", page + "poprawka", "127.0.0.1:4321", {}}, 0, "poprawka"},
    {"ADecisionFromTheIpv6Page",
     {"POST", page + "poprawka", "[::1]:4321", "http://[::1]:4321"},
     0,
     "poprawka"},
    {"ForeignHost", {"GET", page, "evil.example:4321", {}}, 403, ""},
    {"HostWithoutPort", {"GET", page, "127.0.0.1", {}}, 403, ""},
    {"HostOfAnotherPort", {"GET", page, "127.0.0.1:43210", {}}, 403, ""},
    {"NoToken", {"GET", "/", "127.0.0.1:4321", {}}, 403, ""},
    {"TokenWithoutTheSlash", {"GET", "/" + served.token, "127.0.0.1:4321", {}}, 403, ""},
    {"TokenOneLetterOff",
     {"GET", "/b" + served.token.substr(1) + "/", "127.0.0.1:4321", {}},
     403,
     ""},
    {"TokenLonger", {"GET", "/" + served.token + "a/", "127.0.0.1:4321", {}}, 403, ""},
    {"Put", {"PUT", page + "poprawka", "127.0.0.1:4321", {}}, 405, ""},
    {"GetOfTheDecisions",
     {"GET", page + "poprawka?karta=1&pomin=tak", "127.0.0.1:4321", {}},
     405,
     ""},
    {"PostElsewhere", {"POST", page, "127.0.0.1:4321", {}}, 403, ""},
    {"PostFromAnotherOrigin",
     {"POST", page + "poprawka", "127.0.0.1:4321", "http://evil.example"},
     403,
     ""},
    {"PostFromANullOrigin", {"POST", page + "poprawka", "127.0.0.1:4321", "null"}, 403, ""},
    {"PostFromTheOriginOfAnotherPort",
     {"POST", page + "poprawka", "127.0.0.1:4321", "http://127.0.0.1:4322"},
     403,
     ""},
};

class RequestGuardTest : public testing::TestWithParam<GuardCase> {};

TEST_P(RequestGuardTest, AnswersOnlyItsOwnAddressWithTheToken) {
    const GuardCase& c = GetParam();
    const GuardAnswer answer = guardRequest(c.request, served);
    EXPECT_EQ(answer.status, c.status) << answer.reason;
    EXPECT_EQ(answer.name, c.name_);
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestGuardTest, testing::ValuesIn(guardCases),
                         testsupport::CaseName());

// PUT is refused before the path is looked at, so its answer lists POST too, although a POST to
// the page itself gets a 403.
TEST(RequestGuard, ARefusedMethodIsAnsweredWithTheMethodsOfThePath) {
    EXPECT_EQ(guardRequest({"PUT", page, "127.0.0.1:4321", {}}, served).allow, "GET, HEAD, POST");
    EXPECT_EQ(guardRequest({"GET", page + "poprawka", "127.0.0.1:4321", {}}, served).allow, "POST");
}

TEST(ServeToken, IsSixtyFourHexDigitsNewEachTime) {
    // A set drops duplicates, so 20 entries at the end mean that no two of the 20 tokens were
    // equal.
    std::set<std::string> tokens;
    for (int i = 0; i < 20; ++i) {
        const std::string token = newToken();
        EXPECT_EQ(token.size(), 64u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 20u);
}

TEST(ServeToken, IsComparedWhole) {
    const std::string token = newToken();
    EXPECT_TRUE(sameToken(token, token));
    EXPECT_FALSE(sameToken(token.substr(1), token));
    EXPECT_FALSE(sameToken(token + "0", token));
    std::string last = token;
    // Gives a digit sure to differ from the old one: '0' becomes '1', and anything else becomes
    // '0'.
    last.back() = last.back() == '0' ? '1' : '0';
    EXPECT_FALSE(sameToken(last, token));
    EXPECT_FALSE(sameToken("", token));
}

TEST(ServedAddress, IsTheIpv4LoopbackWithTheToken) {
    EXPECT_EQ(served.url(), "http://127.0.0.1:4321/" + served.token + "/");
}

}  // namespace
}  // namespace sheetreview
