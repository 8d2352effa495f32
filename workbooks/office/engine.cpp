#include <com/sun/star/frame/Desktop.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "workbooks/office/engine_charset.h"
#include "workbooks/office/office.h"
#include "workbooks/office/office_process.h"
#include "workbooks/office/uno_bootstrap.h"
#include "workbooks/office/uno_error.h"
#include "workbooks/office/uno_objects.h"

namespace office {

namespace {

constexpr auto startTimeout = std::chrono::seconds(60);
constexpr auto pollInterval = std::chrono::milliseconds(100);

// Ends the started engine, then lets the signal kill this process as usual. The default action
// must be restored before raise(), or the handler would be entered again; the parent then sees a
// death by that signal.
extern "C" void endEngineAndDie(int signal) {
    OfficeProcess::endFromSignalHandler();
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
}

}  // namespace

struct Engine::State {
    // Empty unless TABULIS_OFFICE_PIPE names an engine to connect to.
    std::string pipe = namedOfficePipe();
    std::optional<OfficeProcess> process;
    css::uno::Reference<css::uno::XComponentContext> context;
    // Shared by every connection, made with the first.
    std::shared_ptr<EngineShared> shared;
    bool charsetChecked = false;

    void connectNamed() {
        context = connectToRunning(pipe);
        if (!context.is())
            throw Error("no office engine listens on the pipe " + pipe + " (TABULIS_OFFICE_PIPE)");
    }

    // A fresh profile can make the engine restart itself once while it starts, which drops
    // a connection just made: that counts as not answering yet. An engine that takes the
    // connection but stays silent until `deadline` has not answered.
    css::uno::Reference<css::uno::XComponentContext> tryConnectStarting(
        std::chrono::steady_clock::time_point deadline) const {
        // This can be zero or negative once the deadline has passed, so the call below raises it
        // to at least 1 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        try {
            return tryConnectWithin(pipe, std::max(left, std::chrono::milliseconds(1)));
        } catch (const EngineLost&) {
            // An empty reference tells start() to wait and try again.
            return {};
        } catch (const EngineSilent&) {
            throw Error("the office engine (soffice) did not answer");
        }
    }

    // The process comes first because it supplies the pipe name. Attempts then repeat 100 ms apart
    // until one connects, the process ends, or 60 seconds have passed.
    void start() {
        process.emplace();
        pipe = process->pipeName();
        const auto deadline = std::chrono::steady_clock::now() + startTimeout;
        while (!(context = tryConnectStarting(deadline)).is()) {
            if (!process->running())
                throw Error("the office engine (soffice) ended before it answered");
            if (std::chrono::steady_clock::now() >= deadline)
                throw Error("the office engine (soffice) did not answer");
            std::this_thread::sleep_for(pollInterval);
        }
    }

    void shutDown() {
        shared.reset();
        try {
            if (context.is()) {
                css::frame::Desktop::create(context)->terminate();
                process->terminationAsked();
            }
        } catch (const css::uno::Exception&) {
            // The process is ended by its guard below in any case.
        }
        context.clear();
        process.reset();
    }
};

Engine::Engine() : state_(std::make_unique<State>()) {}

// An engine of our own ends with what is open in it; one named by the pipe variable keeps
// running, so what this run opened there is closed, and nothing else.
Engine::~Engine() {
    if (state_->process)
        state_->shutDown();
    else if (state_->shared)
        state_->shared->workbooks.closeAll();
}

std::unique_ptr<Application> Engine::connect() {
    return connect(Sending::Batched);
}

std::unique_ptr<Application> Engine::connect(Sending sending) {
    if (!state_->context.is()) {
        if (!state_->pipe.empty() && !state_->process)
            state_->connectNamed();
        else
            state_->start();
    }
    if (!state_->charsetChecked) {
        state_->charsetChecked = true;
        if (const std::string warning = windows1250Warning(state_->context, state_->pipe);
            !warning.empty())
            std::cerr << warning << std::endl;
    }
    if (!state_->shared)
        state_->shared = std::make_shared<EngineShared>(state_->context);
    return std::make_unique<UnoApplication>(state_->context, state_->shared, sending);
}

const std::string& Engine::pipeName() const {
    return state_->pipe;
}

void endStartedEngineOnSignals() {
    struct sigaction action {};
    action.sa_handler = endEngineAndDie;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

}  // namespace office
