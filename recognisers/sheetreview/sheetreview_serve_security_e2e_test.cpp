// The served review against requests that must not read or change it, each a real request over
// TCP, and against two writers at once and an end in the middle of the writing.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "recognisers/scoring/corrections.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "recognisers/sheetreview/test_support/served_review_process.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using sheetreview_testing::httpRequest;
using sheetreview_testing::rawHttp;
using sheetreview_testing::statusOf;

// One served exam for the refused requests: none of them may write a correction.
struct ServedExam {
    // Declared before the server, so destroyed after it: the process has ended before its
    // directory is removed.
    testsupport::TemporaryDirectory dir;
    std::unique_ptr<sheetreview_testing::ServedReviewProcess> server;
};

// Made on the first call; the server is ended and the directory removed at exit.
ServedExam& servedExam() {
    // The members are filled below rather than in a constructor. If starting the server throws,
    // the pointer stays empty and the next call writes the exam again and tries once more.
    static ServedExam served;
    if (!served.server) {
        sheetreview_testing::writeDoubtfulExam(served.dir.path());
        served.server =
            std::make_unique<sheetreview_testing::ServedReviewProcess>(served.dir.path());
    }
    return served;
}

// A request as the table gives it: {T} stands for the token, {P} for the port.
struct RequestCase {
    const char* name;
    const char* method;
    std::string target;
    std::string host;
    std::string headers;
    std::string body;
    std::set<int> statuses;  // the answers allowed
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// report would show the struct's raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

std::string filled(std::string text) {
    const ServedExam& s = servedExam();
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{T}", s.server->token()},
                                      {"{P}", std::to_string(s.server->port())}})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), value);
    return text;
}

// This string and the next must stay above the table: within one source file such objects are
// initialised in order, and the table copies them.
const std::string loopback = "127.0.0.1:{P}";
const std::string decide = "karta=3&pomin=tak";

// A row's marks stay unfilled until its test runs, since the table is built before the server
// starts. A wrong or missing token, host or origin expects 403, a method other than POST on the
// decision's address 405, a name outside the review 404, and a body of over 70000 bytes 413.
// "{T}x" is the whole token with one more character, which a comparison of the beginning alone
// would let through.
const RequestCase refusedCases[] = {
    {"NoToken", "GET", "/", loopback, "", "", {403}},
    {"NoTokenForAnImage", "GET", "/skaner0001.png", loopback, "", "", {403}},
    {"WrongToken", "GET", "/" + std::string(64, '0') + "/", loopback, "", "", {403}},
    {"TokenWithoutItsLastDigit", "GET", "/{T}x/", loopback, "", "", {403}},
    {"ForeignHost", "GET", "/{T}/", "attacker.example:{P}", "", "", {403}},
    {"ForeignHostOnTheSamePortByName", "GET", "/{T}/", "localhost:{P}", "", "", {403}},
    {"LoopbackHostOfAnotherPort", "GET", "/{T}/", "127.0.0.1:1", "", "", {403}},
    {"NoHost", "GET", "/{T}/", "", "", "", {403}},
    {"GetThatTriesToDecide", "GET", "/{T}/poprawka?" + decide, loopback, "", "", {405}},
    {"PostWithoutToken", "POST", "/poprawka", loopback, "", decide, {403}},
    {"PostWithAWrongToken",
     "POST",
     "/" + std::string(64, 'f') + "/poprawka",
     loopback,
     "",
     decide,
     {403}},
    {"PostFromAnotherOrigin",
     "POST",
     "/{T}/poprawka",
     loopback,
     "Origin: http://attacker.example\r\n",
     decide,
     {403}},
    {"PostFromTheLoopbackOfAnotherPort",
     "POST",
     "/{T}/poprawka",
     loopback,
     "Origin: http://127.0.0.1:1\r\n",
     decide,
     {403}},
    {"PostToThePage", "POST", "/{T}/", loopback, "", decide, {403}},
    {"PutOfADecision", "PUT", "/{T}/poprawka", loopback, "", decide, {405}},
    {"DeleteOfADecision", "DELETE", "/{T}/poprawka", loopback, "", "", {405}},
    {"DotsOutOfTheReview", "GET", "/{T}/../records.txt", loopback, "", "", {404}},
    {"DotsAfterTheToken", "GET", "/{T}/../../../../etc/passwd", loopback, "", "", {404}},
    {"EncodedDots", "GET", "/{T}/%2e%2e/records.txt", loopback, "", "", {404}},
    {"EncodedSlashAndDots", "GET", "/{T}/..%2fwzorzec.bmp", loopback, "", "", {404}},
    {"AbsolutePath", "GET", "/{T}//etc/passwd", loopback, "", "", {404}},
    {"AbsolutePathWithoutToken", "GET", "/etc/passwd", loopback, "", "", {403}},
    {"AbsoluteFormTarget", "GET", "http://attacker.example/{T}/", loopback, "", "", {403}},
    {"AFileOfTheDirectoryThatIsNoReviewImage", "GET", "/{T}/wzorzec.bmp", loopback, "", "", {404}},
    {"TheSheetMap", "GET", "/{T}/karty.csv", loopback, "", "", {404}},
    {"OversizedBody",
     "POST",
     "/{T}/poprawka",
     loopback,
     "",
     "karta=3&odpowiedzi=" + std::string(70000, 'A'),
     {413}},
};

class RefusedRequest : public testing::TestWithParam<RequestCase> {};

}  // namespace

// Runs once per row against the one shared server, so a row must leave nothing behind that could
// change the answer to another.
TEST_P(RefusedRequest, IsAnsweredWithoutReadingOrChangingTheReview) {
    const RequestCase& c = GetParam();
    const ServedExam& s = servedExam();
    // Target, host and headers are filled in; the body goes out as the table has it, so marks do
    // not work there.
    const std::string answer =
        rawHttp("127.0.0.1", s.server->port(),
                httpRequest(c.method, filled(c.target), filled(c.host), filled(c.headers), c.body));
    // The answer goes into the test's report, for the table of requests and answers.
    RecordProperty("answer", statusOf(answer));
    // A connection closed without an answer has status 0, which is in no row's set, so silence
    // does not pass for a refusal. The failure message shows the head of the answer only, up to
    // the blank line.
    EXPECT_TRUE(c.statuses.count(statusOf(answer))) << answer.substr(0, answer.find("\r\n\r\n"));
    // The blank line that ends the headers is put before each text, so a match means a body that
    // begins with it: "BM" starts a bitmap file and "root:" the password file.
    for (const char* secret : {"Karta nr", "root:", "BM", s.server->token().c_str()})
        EXPECT_EQ(answer.find(std::string("\r\n\r\n") + secret), std::string::npos) << secret;
    // The tests whose posts are accepted make directories of their own, so in this one the file
    // must not exist at all, whichever tests ran before.
    EXPECT_FALSE(fs::exists(s.dir.path() / "poprawki.txt")) << "a correction was written";
}

INSTANTIATE_TEST_SUITE_P(Requests, RefusedRequest, testing::ValuesIn(refusedCases),
                         testsupport::CaseName());

namespace {

// Whether this machine has the IPv6 loopback address (a machine without IPv6 has not).
bool hasIpv6Loopback() {
    const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The kernel offers no IPv6 sockets at all.
    if (fd < 0)
        return false;
    // The port stays 0, which lets the kernel pick a free one, so a port in use cannot make the
    // bind fail.
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    // A socket alone proves too little: IPv6 can be compiled in while the interface has no ::1,
    // and then only the bind fails.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

}  // namespace

// The counterpart of the refused requests: the right token with the host of the address connected
// to must get the page and an image.
TEST(ServedReview, AnswersItsOwnAddressOnBothLoopbacks) {
    const ServedExam& s = servedExam();
    const std::string port = std::to_string(s.server->port());
    const std::string token = s.server->token();
    std::vector<std::pair<std::string, std::string>> addresses = {
        {"127.0.0.1", "127.0.0.1:" + port}};
    // The Host header needs brackets around an IPv6 address to set it apart from the port, while
    // rawHttp takes the bare address and picks the socket family by its colon.
    if (hasIpv6Loopback())
        addresses.emplace_back("::1", "[::1]:" + port);
    for (const auto& [address, host] : addresses) {
        const std::string page =
            rawHttp(address, s.server->port(), httpRequest("GET", "/" + token + "/", host));
        EXPECT_EQ(statusOf(page), 200) << address;
        EXPECT_NE(page.find("<html lang=\"pl\">"), std::string::npos) << address;
        EXPECT_NE(page.find("Content-Security-Policy: default-src 'none'"), std::string::npos);
        const std::string image = rawHttp(
            address, s.server->port(), httpRequest("GET", "/" + token + "/skaner0001.png", host));
        EXPECT_EQ(statusOf(image), 200) << address;
        // The body must start with the PNG signature. The escape \x89 ends before the P only
        // because P is no hexadecimal digit; a letter from A to F there would be read into it.
        EXPECT_NE(image.find("\r\n\r\n\x89PNG"), std::string::npos) << address;
    }
}

namespace {

// The local addresses of the listening TCP sockets of the port, from /proc/net/tcp and tcp6.
std::set<std::string> listeningAddresses(int port) {
    // A set, so an address is held once however many sockets listen on it.
    std::set<std::string> addresses;
    char portHex[8];
    // The kernel's tables give ports as four upper-case hexadecimal digits, so 8080 must be looked
    // for as "1F90".
    std::snprintf(portHex, sizeof portHex, "%04X", port);
    // Without IPv6 the second table is missing; the stream then fails to open and the loop below
    // reads nothing from it.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        // Drops the line of column headings.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            // State 0A is a listening socket. A local field "0100007F:1F90" is cut at the colon
            // into the address and the port, and only the address is kept.
            if (state == "0A" && local.substr(local.find(':') + 1) == portHex)
                addresses.insert(local.substr(0, local.find(':')));
        }
    }
    return addresses;
}

}  // namespace

TEST(ServedReview, ListensOnTheLoopbackAddressesAlone) {
    const ServedExam& s = servedExam();
    // 127.0.0.1 and ::1 as the kernel writes them.
    std::set<std::string> loopbacks = {"0100007F"};
    if (hasIpv6Loopback())
        loopbacks.insert("00000000000000000000000001000000");
    // Comparing whole sets fails both on a listener too many and on a loopback address that is not
    // listened on.
    EXPECT_EQ(listeningAddresses(s.server->port()), loopbacks);
    // Another address of the machine's own loopback range is not served: a socket on any
    // address would answer there.
    EXPECT_EQ(rawHttp("127.0.0.2", s.server->port(),
                      httpRequest("GET", "/" + s.server->token() + "/",
                                  "127.0.0.2:" + std::to_string(s.server->port()))),
              "");
}

namespace {

// Read from the struct's default, so the posts below follow the generated key. Making the struct
// in a constant expression needs the constexpr vectors of C++20.
constexpr int examQuestions = sheetreview_testing::GeneratedExam{}.questions;

// Posts `count` answers to sheet `sheet`, question i % examQuestions + 1, option i % 5; the
// statuses.
std::vector<int> postAnswers(int port, const std::string& token, int sheet, int count,
                             const std::atomic<bool>* stop = nullptr) {
    // Holds one status per request sent, with 0 where the connection failed or gave no answer.
    std::vector<int> statuses;
    // The flag is looked at between requests only, so a request already begun is finished and its
    // status recorded.
    for (int i = 0; i < count && !(stop && *stop); ++i) {
        // With i = 21 and sheet 2 this gives "karta=2&ustaw=2%3AB": question 21 % 20 + 1 = 2 and
        // option 21 % 5 = 1, which is B; %3A is the encoded colon.
        const std::string body = "karta=" + std::to_string(sheet) +
                                 "&ustaw=" + std::to_string(i % examQuestions + 1) + "%3A" +
                                 char('A' + i % 5);
        // Opens a new connection and waits for the answer before the next round, so one writer
        // never has two requests under way.
        statuses.push_back(statusOf(rawHttp(
            "127.0.0.1", port,
            httpRequest("POST", "/" + token + "/poprawka", "127.0.0.1:" + std::to_string(port),
                        "Origin: http://127.0.0.1:" + std::to_string(port) + "\r\n", body))));
    }
    return statuses;
}

// Keeps the order of the lines, which lets the caller check the order of one sheet's corrections
// however the sheets are mixed.
std::vector<int> questionsOfTheLines(const scoring::Corrections& corrections, int sheet) {
    std::vector<int> questions;
    for (const scoring::Correction& c : corrections.lines)
        if (c.sheet == sheet)
            questions.push_back(c.question);
    return questions;
}

}  // namespace

TEST(ServedReview, TwoWritersAtOnceLoseNoCorrection) {
    const testsupport::TemporaryDirectory dir;
    sheetreview_testing::writeDoubtfulExam(dir.path());
    sheetreview_testing::ServedReviewProcess server(dir.path());
    std::vector<int> first, second;
    // Each thread fills a vector of its own, and both are read only after the joins, so no lock is
    // needed here.
    std::thread a([&] { first = postAnswers(server.port(), server.token(), 2, 200); });
    std::thread b([&] { second = postAnswers(server.port(), server.token(), 3, 200); });
    a.join();
    b.join();
    EXPECT_EQ(first, std::vector<int>(200, 303));
    EXPECT_EQ(second, std::vector<int>(200, 303));
    const scoring::Corrections corrections =
        scoring::readCorrectionsFile((dir.path() / "poprawki.txt").string());
    // Two writers of 200 posts each. With 20 questions every question is answered ten times over,
    // so repeated decisions must stay as lines of their own. An assertion, because the comparisons
    // below mean little with lines missing.
    ASSERT_EQ(corrections.lines.size(), 400u);
    // How the two sheets' lines interleave is left open, but within a sheet they must stand in the
    // order posted, as its writer waits for each answer.
    for (const int sheet : {2, 3}) {
        std::vector<int> questions;
        for (int i = 0; i < 200; ++i)
            questions.push_back(i % examQuestions + 1);
        EXPECT_EQ(questionsOfTheLines(corrections, sheet), questions) << "sheet " << sheet;
    }
    EXPECT_EQ(server.end(SIGTERM), 0) << server.errors();
}

TEST(ServedReview, EndsCleanlyOnASignalKeepingEveryAnsweredCorrection) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const testsupport::TemporaryDirectory dir;
        sheetreview_testing::writeDoubtfulExam(dir.path());
        sheetreview_testing::ServedReviewProcess server(dir.path());
        std::atomic<bool> stop{false};
        std::vector<int> statuses;
        std::thread writer(
            [&] { statuses = postAnswers(server.port(), server.token(), 2, 100000, &stop); });
        // The signal must come while corrections are being written, so wait until the first has
        // reached the file.
        while (!fs::exists(dir.path() / "poprawki.txt"))
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Sent while the writer is still posting. Its later requests find no server and get status
        // 0, which the count below leaves out.
        EXPECT_EQ(server.end(signal), 0) << server.errors();
        // Set only after the server has ended; stopping the writer earlier would leave the signal
        // nothing to interrupt.
        stop = true;
        writer.join();
        const long answered = std::count(statuses.begin(), statuses.end(), 303);
        const scoring::Corrections corrections =
            scoring::readCorrectionsFile((dir.path() / "poprawki.txt").string());
        EXPECT_GE(static_cast<long>(corrections.lines.size()), answered) << "signal " << signal;
        // One more line than answers is allowed: the single request under way may have been stored
        // before its answer could be read. With one writer there cannot be two.
        EXPECT_LE(static_cast<long>(corrections.lines.size()), answered + 1) << "signal " << signal;
        // rfind with position 0 tests the beginning of the name only, so a result of 0 means that
        // the name starts with the prefix.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_NE(entry.path().filename().string().rfind(".poprawki.txt.", 0), 0u)
                << "a temporary file was left: " << entry.path();
    }
}
