#pragma once
// The cloud messaging service: message and token notifications. The stand-in has no server; once
// connected it hands out one registration token for this install, on the main thread.
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace sdk {

struct MessageInfo {
    std::string From;
    std::map<std::string, std::string> Data;
};

class MessagingService {
public:
    static engine::Event<MessageInfo>& MessageReceived();
    static engine::Event<std::string>& TokenReceived();
    // Registers with the service; the token follows a frame later.
    static void Connect();
};

}  // namespace sdk
