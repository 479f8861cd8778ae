#pragma once
// One finished request as the HTTP client hands it to its callback.
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

struct HTTPResponseCallback {
    std::shared_ptr<engine::HttpRequest> data;

    // The response body (empty when no response arrived or it was refused as too large).
    const std::string& text() const { return data->Text(); }
};
