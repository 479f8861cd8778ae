#pragma once
// Limits of one HTTP request: how long to wait for the connection, for the whole transfer, and how
// large a body may be before the transfer is refused.
#include <cstddef>

namespace engine {

struct HttpOptions {
    double ConnectTimeoutSeconds = 5;
    double TotalTimeoutSeconds = 10;
    size_t MaxBodyBytes = 64 * 1024;
};

}  // namespace engine
