#pragma once
// The install-attribution service: initialise with a developer key, an application id and a
// listener for conversion data, start, and send events with a map of text values. Events go to the
// process's event log under the service name "attribution". The developer key is a build setting and
// is never written to the log.
//
// This stand-in attributes every install as organic: Start hands the listener that conversion data
// at once (on the caller's thread, which is the main thread).
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sdk {

struct ConversionListener {
    std::function<void(const std::map<std::string, std::string>&)> OnConversionDataSuccess;
    std::function<void(std::string_view error)> OnConversionDataFail;
};

class AttributionService {
public:
    static constexpr const char* ServiceName = "attribution";

    static void InitSDK(std::string_view devKey, std::string_view appId, ConversionListener listener);
    // Without InitSDK first, or with an empty developer key, the service logs why and stays stopped.
    static void StartSDK();
    static bool IsStarted();

    static void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);

    // Back to the state before InitSDK (tests).
    static void Reset();
};

}  // namespace sdk
