/*
 * Hands each request to the network thread and lets the caller poll for the outcome through a
 * State that both sides share. The result getters check IsDone first and give a neutral value
 * until then, so they never read a field the thread may still be writing.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpRequestState.h"
#include "engine/net/HttpWorker.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    auto state = std::make_shared<State>();
    state->Url = std::move(url);
    state->Options = options;
    HttpWorker::Submit(state);
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(state)));
}

HttpRequest::~HttpRequest() {
    Abort();
}

bool HttpRequest::IsDone() const {
    return _state->Done.load(std::memory_order_acquire);
}

HttpRequest::Result HttpRequest::result() const {
    return IsDone() ? _state->Outcome : Result::InProgress;
}

long HttpRequest::ResponseCode() const {
    return IsDone() ? _state->Status : 0;
}

const std::string& HttpRequest::Text() const {
    static const std::string empty;
    return IsDone() ? _state->Body : empty;
}

const std::string& HttpRequest::Error() const {
    static const std::string empty;
    return IsDone() ? _state->Error : empty;
}

void HttpRequest::Abort() {
    if (IsDone())
        return;
    // Set before Wake, so the woken thread finds it; the thread, not this call, records the
    // outcome.
    _state->AbortRequested.store(true, std::memory_order_release);
    HttpWorker::Wake();
}

}  // namespace engine
