#pragma once
// A small HTTP server on 127.0.0.1 for tests of the HTTP client: it answers every request with one
// canned response, or accepts the connection and never answers. It runs on its own thread from
// construction to destruction.
#include <atomic>
#include <string>
#include <thread>

namespace test {

class LoopbackHttpServer {
public:
    enum class Mode { Answer, Silent };

    explicit LoopbackHttpServer(std::string body, int status = 200, Mode mode = Mode::Answer);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path = "/config.json") const;
    int Requests() const { return _requests.load(); }

    // A port on the loopback address that nothing listens on (connections are refused).
    static int ClosedPort();

private:
    void Serve();

    std::string _body;
    int _status;
    Mode _mode;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace test
