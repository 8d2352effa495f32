/*
 * Starts the review program as a child process, learns its port and token from the address it
 * prints, and talks to it over plain sockets. The constructor returns only once that address has
 * been read, so requests can follow at once; end() signals and reaps the child, and the destructor
 * kills one still running. httpRequest builds the text of a request, rawHttp sends it and collects
 * the whole answer, and statusOf picks out the status.
 */
#include "recognisers/sheetreview/test_support/served_review_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "testsupport/files.h"
#include "testsupport/program_run.h"

namespace sheetreview_testing {

namespace fs = std::filesystem;

namespace {

// The first line from the descriptor, waiting at most `seconds`.
std::string firstLine(int fd, int seconds) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (line.find('\n') == std::string::npos) {
        // Worked out anew each round, so output arriving in pieces cannot stretch the total wait
        // beyond the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Zero means that the child closed its output, most likely by ending; what was read so far
        // is returned.
        if (got <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line.substr(0, line.find('\n'));
}

}  // namespace

ServedReviewProcess::ServedReviewProcess(const fs::path& dir,
                                         const std::vector<std::string>& arguments)
    : errorFile_(dir / "serve_errors.txt") {
    std::vector<std::string> words = {std::string(TOOL_DIR) + "/sheetreview", "--serve"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.push_back(TOOL_DIR);
    // Built before the fork, so the child needs no allocation. The pointers lead into words, which
    // must stay unchanged until execv.
    std::vector<char*> argv = testsupport::pointersTo(words);
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
        // Opened before the chdir, because a relative path would mean another file afterwards.
        const int err = ::open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit, not exit: the child must not run the exit handlers it inherited from the test
        // program, which remove directories.
        if (::chdir(dir.c_str()) != 0 || err < 0)
            ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::close(out[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent has just closed its copy of the writing end; with that still open, a child that
    // died early would bring no end of file and the full 60 seconds would pass.
    url_ = firstLine(out[0], 60);
    ::close(out[0]);
    const std::string prefix = "http://127.0.0.1:";
    const std::size_t slash = url_.find('/', prefix.size());
    if (url_.compare(0, prefix.size(), prefix) != 0 || slash == std::string::npos) {
        // The destructor does not run for an object whose constructor throws, so the child has to
        // be ended here.
        end(SIGKILL);
        throw std::runtime_error("no address from sheetreview --serve: " + url_ + "\n" + errors());
    }
    port_ = std::stoi(url_.substr(prefix.size(), slash - prefix.size()));
    token_ = url_.substr(slash + 1, url_.size() - slash - 2);
}

ServedReviewProcess::~ServedReviewProcess() {
    if (pid_ > 0)
        end(SIGKILL);
}

int ServedReviewProcess::end(int signal) {
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Once reaped, the number may go to another process; clearing it keeps a second end() or the
    // destructor from signalling that one.
    pid_ = -1;
    // Only a normal exit gives its code; a child killed by the signal gives -1, as does a call
    // with no child left.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServedReviewProcess::errors() const {
    return testsupport::readFile(errorFile_);
}

std::string rawHttp(const std::string& address, int port, const std::string& request) {
    const bool ipv6 = address.find(':') != std::string::npos;
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return "";
    // Large enough and aligned for either family; length then tells connect which part is in use.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (ipv6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET6, address.c_str(), &a->sin6_addr);
        length = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, address.c_str(), &a->sin_addr);
        length = sizeof *a;
    }
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) == 0) {
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[4096];
        ssize_t got;
        // Reads until the server closes the connection, not up to a Content-Length, so a request
        // must ask for "Connection: close" as httpRequest does.
        while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return answer;
}

int statusOf(const std::string& answer) {
    // Nine characters of prefix and three digits make 12; anything shorter or different gives 0,
    // including the empty answer of a failed connection.
    if (answer.compare(0, 9, "HTTP/1.1 ") != 0 || answer.size() < 12)
        return 0;
    return std::stoi(answer.substr(9, 3));
}

std::string httpRequest(const std::string& method, const std::string& target,
                        const std::string& host, const std::string& headers,
                        const std::string& body) {
    // Extra headers are pasted in as they are, so each must bring its own line end. An empty host
    // still sends a Host line, with no value.
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: " + host +
                          "\r\nConnection: close\r\n" + headers;
    // A POST without a body still states a length of 0, so the server need not wait for one.
    if (!body.empty() || method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n";
    return request + "\r\n" + body;
}

}  // namespace sheetreview_testing
