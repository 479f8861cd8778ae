#pragma once
// The game's small front for web requests: a GET runs as a routine on the client's object, and
// when the transfer has finished (answered, failed or timed out) the callback runs once, on the
// main thread. If the object goes first (a scene change), the transfer is aborted and the callback
// never runs. The time-outs and the body cap are build settings.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpOptions.h"
#include "game/foundation/SingletonGame.h"
#include "game/services/HTTPResponseCallback.h"

class HTTPClientMain : public SingletonGame<HTTPClientMain> {
public:
    using Callback = std::function<void(const HTTPResponseCallback&)>;

    static void Configure(engine::HttpOptions options);
    static const engine::HttpOptions& Options();

    // Sends a GET to `urlPost` unchanged; a missing callback drops the response.
    void GETFullUrl(std::string urlPost, Callback callback);

private:
    engine::Routine Get(std::string url, Callback callback);
};
