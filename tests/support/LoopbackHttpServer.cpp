/*
 * Serves one client at a time over plain sockets from a background thread. The socket is listening
 * before the thread starts, so a client may connect as soon as the constructor returns. The thread
 * polls in short turns, which lets the destructor's stop flag end it, and the destructor joins it
 * before closing the socket. That flag and the request counter are atomic because both threads use
 * them while the server runs.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace test {

namespace {

int Listen(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname() reads back below.
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd, 16);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return instead of SIGPIPE.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;  // the client hung up (it refused the body)
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string body, int status, Mode mode)
    : _body(std::move(body)), _status(status), _mode(mode) {
    _listen = Listen(_port);
    // Started last, as Serve() uses the listening socket at once.
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    _stop = true;
    _thread.join();
    close(_listen);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int LoopbackHttpServer::ClosedPort() {
    int port = 0;
    // Binding finds a port that was free; closing it again leaves it unused until something else
    // takes it.
    const int fd = Listen(port);
    close(fd);
    return port;
}

void LoopbackHttpServer::Serve() {
    std::vector<int> held;  // silent connections, open until the server stops
    while (!_stop) {
        pollfd p{_listen, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0)
            continue;
        const int client = accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Counted before any answer is sent, so a client that holds its response is already in
        // Requests().
        ++_requests;
        if (_mode == Mode::Silent) {
            // Closing the connection would tell the client that it ended, where this mode has to
            // leave it waiting.
            held.push_back(client);
            continue;
        }
        // Read the request head; the answer does not depend on it.
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd r{client, POLLIN, 0};
            // A client that stays quiet for a second before its head is complete is answered
            // anyway, so it cannot hold up the thread for good.
            if (poll(&r, 1, 1000) <= 0)
                break;
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<size_t>(n));
        }
        SendAll(client,
                "HTTP/1.1 " + std::to_string(_status) + " Canned\r\nContent-Type: application/json\r\n" +
                    "Content-Length: " + std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n");
        SendAll(client, _body);
        close(client);
    }
    for (int fd : held) close(fd);
}

}  // namespace test
