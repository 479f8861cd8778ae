#pragma once
// The engine's network thread: runs every HTTP transfer through one libcurl multi handle, started
// on first use and stopped (its transfers aborted) when the program ends.
#include <memory>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpWorker {
public:
    static void Submit(std::shared_ptr<HttpRequest::State> state);
    // Wakes the thread so that an abort takes effect at once.
    static void Wake();
};

}  // namespace engine
