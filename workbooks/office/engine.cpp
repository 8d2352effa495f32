#include <chrono>
#include <optional>
#include <thread>

#include <com/sun/star/frame/Desktop.hpp>

#include "office.h"
#include "office_process.h"
#include "uno_bootstrap.h"
#include "uno_error.h"
#include "uno_objects.h"

namespace office {

namespace {

constexpr auto startTimeout = std::chrono::seconds(60);
constexpr auto pollInterval = std::chrono::milliseconds(100);

}  // namespace

struct Engine::State {
    std::string pipe = officePipeName();
    std::optional<OfficeProcess> process;
    css::uno::Reference<css::uno::XComponentContext> context;

    void start() {
        process.emplace(pipe);
        const auto deadline = std::chrono::steady_clock::now() + startTimeout;
        while (!(context = tryConnect(pipe)).is()) {
            if (!process->running())
                throw Error("the office engine (soffice) ended before it answered");
            if (std::chrono::steady_clock::now() >= deadline)
                throw Error("the office engine (soffice) did not answer");
            std::this_thread::sleep_for(pollInterval);
        }
    }

    void shutDown() {
        try {
            if (context.is())
                css::frame::Desktop::create(context)->terminate();
        } catch (const css::uno::Exception&) {
            // The process is ended by its owner below in any case.
        }
        context.clear();
        process.reset();
    }
};

Engine::Engine() : state_(std::make_unique<State>()) {}

Engine::~Engine() {
    if (state_->process)
        state_->shutDown();
}

std::unique_ptr<Application> Engine::connect() {
    if (!state_->context.is())
        state_->context = tryConnect(state_->pipe);
    if (!state_->context.is())
        state_->start();
    return std::make_unique<UnoApplication>(state_->context);
}

}  // namespace office
