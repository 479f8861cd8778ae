#pragma once
// What the network thread and the request's owner share. The thread writes the result fields and
// then sets Done (release); the owner reads them only after seeing Done (acquire).
#include <atomic>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpRequest::State {
    std::string Url;
    HttpOptions Options;
    std::atomic<bool> Done{false};
    std::atomic<bool> AbortRequested{false};
    Result Outcome = Result::InProgress;
    long Status = 0;
    std::string Body;
    std::string Error;
    bool Overflowed = false;  // written by the thread only
};

}  // namespace engine
