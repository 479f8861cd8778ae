#pragma once
// The cloud services' readiness check: whether analytics, remote configuration and messaging can be
// used on this device. The stand-in answers on the main thread a frame later, "available" unless a
// test says otherwise.
#include <functional>
#include <string_view>

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

std::string_view ToString(DependencyStatus status);

class CloudApp {
public:
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    static void SetStatusForTests(DependencyStatus status);
};

}  // namespace sdk
