#pragma once
// A plain HTTP(S) GET on libcurl. The transfer runs on the engine's one network thread; the caller
// polls IsDone from the main thread (a routine waiting a frame at a time), so no frame ever waits
// for the network. TLS peers and host names are verified; only http and https are followed. Dropping
// the last reference aborts a transfer still running. The address is never written to the log.
#include <atomic>
#include <memory>
#include <string>

#include "engine/net/HttpOptions.h"

namespace engine {

class HttpRequest {
public:
    enum class Result {
        InProgress,
        Success,          // a response with a 2xx status
        HttpError,        // a response with another status (its body is kept)
        ConnectionError,  // no response: unreachable, refused, timed out, TLS failure, bad address
        TooLarge,         // the body passed MaxBodyBytes; nothing of it is kept
        Aborted,
    };

    static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // The fields below are final once IsDone is true.
    bool IsDone() const;
    Result result() const;
    long ResponseCode() const;
    const std::string& Text() const;
    // What went wrong, for the log (never the address).
    const std::string& Error() const;

    void Abort();

    struct State;

private:
    explicit HttpRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

}  // namespace engine
