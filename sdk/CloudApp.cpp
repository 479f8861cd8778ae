/*
 * Answers dependency checks from one static status, which tests can replace, and delivers the
 * answer through the main-thread queue.
 */
#include "sdk/CloudApp.h"

#include "sdk/MainThread.h"

namespace sdk {

namespace {
DependencyStatus& Status() {
    static DependencyStatus status = DependencyStatus::Available;
    return status;
}
}  // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

void CloudApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // Read now rather than in the callback, so a status set after this call affects only later
    // checks.
    const DependencyStatus status = Status();
    MainThread::Post([continuation = std::move(continuation), status] {
        if (continuation)
            continuation(status);
    });
}

void CloudApp::SetStatusForTests(DependencyStatus status) {
    Status() = status;
}

}  // namespace sdk
