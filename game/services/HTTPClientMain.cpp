#include "game/services/HTTPClientMain.h"

namespace {
engine::HttpOptions& Configured() {
    static engine::HttpOptions options;
    return options;
}
}  // namespace

void HTTPClientMain::Configure(engine::HttpOptions options) {
    Configured() = options;
}

const engine::HttpOptions& HTTPClientMain::Options() {
    return Configured();
}

void HTTPClientMain::GETFullUrl(std::string urlPost, Callback callback) {
    StartRoutine(Get(std::move(urlPost), std::move(callback)));
}

engine::Routine HTTPClientMain::Get(std::string url, Callback callback) {
    // Held by the routine: ending it with the object drops the request, which aborts the transfer.
    std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(std::move(url), Configured());
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (callback)
        callback(HTTPResponseCallback{request});
}
