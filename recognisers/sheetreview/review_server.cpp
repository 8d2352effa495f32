/*
 * Serves the review over HTTP on the loopback addresses, IPv4 and where possible IPv6, under one
 * port. A request first passes guardRequest, which refuses it with a status or lets it through: a
 * GET then returns the page or an image, a POST hands its form to the review and redirects to the
 * sheet's row. The constructor draws the token and binds the ports, run blocks while serving, and
 * stop ends it. Both servers share one ServedReview, and their worker threads can call it at the
 * same time.
 */
#include "recognisers/sheetreview/review_server.h"

#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/regular_file.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/sheetreview/serve_token.h"

namespace sheetreview {

struct ReviewServer::Listeners {
    httplib::Server ipv4;
    httplib::Server ipv6;
    // False when ::1 could not be bound; run then starts no second thread.
    bool withIpv6 = false;
    // Atomic because stop sets it while run may be reading it in another thread.
    std::atomic<bool> stopped{false};
};

namespace {

void setSafetyHeaders(httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("X-Frame-Options", "DENY");
    response.set_header("Referrer-Policy", "same-origin");
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; "
                        "script-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
}

void answerText(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text + "\n", "text/plain; charset=utf-8");
}

void answerGet(ServedReview& review, const std::string& name, httplib::Response& response) {
    if (name.empty()) {
        response.set_content(review.page(), "text/html; charset=utf-8");
        return;
    }
    // A null pointer means that the review has no image of this name. Only the path it returns is
    // opened, not a path made from the request.
    const std::string* image = review.image(name);
    if (!image)
        return answerText(response, 404, "no such file in the review");
    try {
        response.set_content(platform::InputFile(*image).readAll(), "image/png");
    } catch (const std::exception& e) {
        answerText(response, 404, e.what());
    }
}

void answerPost(ServedReview& review, const ServedAddress& address, const httplib::Request& request,
                httplib::Response& response) {
    // The status depends on the exception: 400 for a DecisionError, 409 for an InputError, whose
    // message comes in the page's language, and 500 for the rest. The first handler that matches
    // is taken, so the general one has to stay last.
    try {
        const FormFields form(request.params.begin(), request.params.end());
        const int sheet = review.decide(form);
        // 303 makes the browser fetch the page anew with GET, so reloading it does not send the
        // form again. For sheet 9 the address ends in /#n9, the id of its row.
        response.status = 303;
        response.set_header("Location", "/" + address.token + "/#n" + std::to_string(sheet));
    } catch (const DecisionError& e) {
        answerText(response, 400, e.what());
    } catch (const scoring::InputError& e) {
        answerText(response, 409, recognisers::in(review.language(), e.message()));
    } catch (const std::exception& e) {
        answerText(response, 500, e.what());
    }
}

void configure(httplib::Server& server, ServedReview& review, const ServedAddress& address) {
    server.set_payload_max_length(largestRequestBody);
    server.set_read_timeout(10, 0);
    // Runs before the routes below. The headers are set first, so that refusals carry them too.
    // The address is captured by reference, as the port is filled in only after configure has run;
    // it must therefore outlive the servers.
    server.set_pre_routing_handler([&address](const httplib::Request& request,
                                              httplib::Response& response) {
        setSafetyHeaders(response);
        RequestFacts facts{request.method, request.target, request.get_header_value("Host"), {}};
        // An absent header would read as an empty string, so origin is set only when the request
        // has one.
        if (request.has_header("Origin"))
            facts.origin = request.get_header_value("Origin");
        const GuardAnswer answer = guardRequest(facts, address);
        if (answer.status == 0)
            return httplib::Server::HandlerResponse::Unhandled;
        if (answer.status == 405)
            response.set_header("Allow", answer.allow);
        answerText(response, answer.status, answer.reason);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Asks the guard again just for the name of the requested file; a request that gets this far
    // has already been let through.
    const auto nameOf = [&address](const httplib::Request& request) {
        return guardRequest({request.method, request.target, request.get_header_value("Host"), {}},
                            address)
            .name;
    };
    server.Get(".*",
               [&review, nameOf](const httplib::Request& request, httplib::Response& response) {
                   answerGet(review, nameOf(request), response);
               });
    server.Post(".*",
                [&review, &address](const httplib::Request& request, httplib::Response& response) {
                    answerPost(review, address, request, response);
                });
}

}  // namespace

ReviewServer::ReviewServer(ServedReview& review)
    : review_(review), listeners_(std::make_unique<Listeners>()) {
    address_.token = newToken();
    configure(listeners_->ipv4, review_, address_);
    configure(listeners_->ipv6, review_, address_);
    // Port 0 or below means that binding failed. Otherwise the system has chosen a free port,
    // which the IPv6 server then tries to share. If that fails, the review is served over IPv4
    // alone.
    address_.port = listeners_->ipv4.bind_to_any_port("127.0.0.1");
    if (address_.port <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    listeners_->withIpv6 = listeners_->ipv6.bind_to_port("::1", address_.port);
}

ReviewServer::~ReviewServer() {
    stop();
}

// IPv4 is served in the calling thread and IPv6 in a second one. When the IPv4 loop ends for
// whatever reason, IPv6 is stopped as well.
void ReviewServer::run() {
    std::thread ipv6;
    if (listeners_->withIpv6)
        ipv6 = std::thread([this] { listeners_->ipv6.listen_after_bind(); });
    if (!listeners_->stopped)
        listeners_->ipv4.listen_after_bind();
    listeners_->ipv6.stop();
    // A std::thread that is destroyed while joinable terminates the program, so it is joined
    // before run returns.
    if (ipv6.joinable())
        ipv6.join();
}

void ReviewServer::stop() {
    listeners_->stopped = true;
    listeners_->ipv4.stop();
    listeners_->ipv6.stop();
}

}  // namespace sheetreview
