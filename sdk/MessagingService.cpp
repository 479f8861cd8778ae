/*
 * Keeps both messaging events as function-local statics, built on first use, and posts a fixed
 * token to TokenReceived through the main thread's queue.
 */
#include "sdk/MessagingService.h"

#include "sdk/MainThread.h"

namespace sdk {

engine::Event<MessageInfo>& MessagingService::MessageReceived() {
    static engine::Event<MessageInfo> event;
    return event;
}

engine::Event<std::string>& MessagingService::TokenReceived() {
    static engine::Event<std::string> event;
    return event;
}

void MessagingService::Connect() {
    MainThread::Post([] { TokenReceived().Invoke("local-install-token"); });
}

}  // namespace sdk
