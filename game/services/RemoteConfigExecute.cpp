/*
 * Fills the app-open switch and the rating level from two independent sources. Awake first
 * requests the settings text, then checks the cloud dependencies; a good check leads through
 * StartCloud, the fetch, FetchComplete and activation to ReadValues. Both paths write into the
 * shared RemoteData and end in SaveOnOffAOA, in whatever order the answers arrive. The callbacks
 * hold a Ref to this object and do nothing once it has gone.
 */
#include "game/services/RemoteConfigExecute.h"

#include <charconv>
#include <chrono>
#include <exception>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/Constants.h"
#include "game/services/AppOpenAdsConfig.h"
#include "game/services/HTTPClientMain.h"
#include "sdk/AnalyticsService.h"

namespace {

// Built on first use, so Configure doesn't depend on the order of static initialisation. The
// address is read once, in Awake, so Configure has to run before that.
std::string& RemoteTextUrl() {
    static std::string url;
    return url;
}

::RemoteData& Data() {
    // The record can still be missing when a value arrives, because a launch that finds a stored 2
    // or more creates none.
    if (!RemoteConfigExecute::RemoteData)
        RemoteConfigExecute::RemoteData.emplace();
    return *RemoteConfigExecute::RemoteData;
}

std::string When(std::chrono::system_clock::time_point t) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    return std::to_string(seconds);
}

// The whole text as a decimal integer, or nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use: "12a" gives 12 with ptr on the "a", so
    // the end test refuses it. Empty text, a leading space or plus sign and a number too large for
    // int set ec; "-1" is accepted.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

void RemoteConfigExecute::Configure(std::string remoteTextUrl) {
    RemoteTextUrl() = std::move(remoteTextUrl);
}

engine::Event<int>& RemoteConfigExecute::OnTimeCappingInter() {
    static engine::Event<int> event;
    return event;
}

// With no record in this run the stored choice stays as it was.
void RemoteConfigExecute::SaveOnOffAOA() {
    if (RemoteData)
        engine::PlayerPrefs::SetInt(StatusKey, RemoteData->AdsOpenApp);
}

// Reads the stored value, not RemoteData, so it answers before either source has. 0, 1 and
// negative numbers mean on.
bool RemoteConfigExecute::IsOnAOA() {
    return engine::PlayerPrefs::GetInt(StatusKey) < 2;
}

// A level of 0 falls through to the default, which covers both the launch record {2, 0} and a
// settings text without "Rate".
int RemoteConfigExecute::GetRate() {
    if (RemoteData && RemoteData->RateLevel != 0)
        return RemoteData->RateLevel;
    return Constants::RateLevel;
}

void RemoteConfigExecute::Awake() {
    SingletonGame<RemoteConfigExecute>::Awake();
    // Runs before the cloud check so that the launch's "off" is stored first; the other way round
    // it could overwrite a cloud value that had already come in.
    ReadRemoteText();
    try {
        engine::Ref<RemoteConfigExecute> self(this);
        sdk::CloudApp::CheckAndFixDependenciesAsync([self](sdk::DependencyStatus status) {
            if (!self)
                return;
            self->dependencyStatus = status;
            if (status == sdk::DependencyStatus::Available)
                self->StartCloud();
            else
                engine::Log::Error("Could not resolve all cloud dependencies: {}", sdk::ToString(status));
        });
    } catch (const std::exception&) {
        // The check's own failure leaves the cloud services unstarted; the game goes on.
    }
}

// An id of 0 means that StartCloud never got as far as that subscription. The events belong to the
// messaging service, so the handlers have to be taken off here.
void RemoteConfigExecute::OnDestroy() {
    if (_messageSubscription)
        sdk::MessagingService::MessageReceived().Unsubscribe(_messageSubscription);
    if (_tokenSubscription)
        sdk::MessagingService::TokenReceived().Unsubscribe(_tokenSubscription);
}

void RemoteConfigExecute::ReadRemoteText() {
    try {
        // Off at every launch that finds them on or undecided, until a remote value switches them on.
        if (engine::PlayerPrefs::GetInt(StatusKey) <= 1) {
            // A stored 1 becomes 2 here, so IsOnAOA is false until an answer brings a value below
            // 2. A stored 2 or more skips this block.
            RemoteData = ::RemoteData{2, 0};
            SaveOnOffAOA();
        }
        // Tested after the switch was stored, so a build without an address also starts with the
        // advertisements off and can still get the cloud value.
        if (RemoteTextUrl().empty()) {
            engine::Log::Info("remote config: this build names no remote settings address");
            return;
        }
        engine::Ref<RemoteConfigExecute> self(this);
        HTTPClientMain::Instance()->GETFullUrl(RemoteTextUrl(), [self](const HTTPResponseCallback& response) {
            if (self)
                self->OnRemoteText(response);
        });
    } catch (const std::exception& e) {
        engine::Log::Error("remote config: {}", e.what());
    }
}

void RemoteConfigExecute::OnRemoteText(const HTTPResponseCallback& response) {
    // A failed transfer leaves the record and the stored switch untouched.
    if (response.data->result() != engine::HttpRequest::Result::Success) {
        engine::Log::Warn("remote config: no remote settings text: {}", response.data->Error());
        return;
    }
    std::string problem;
    const std::optional<AppOpenAdsConfig> config = AppOpenAdsConfig::Parse(response.text(), &problem);
    if (!config) {
        engine::Log::Error("remote config: the remote settings text is ignored: {}", problem);
        return;
    }
    ::RemoteData& data = Data();
    // Both members are replaced together, even if a cloud value came first. A member left out
    // counts as 0, so the text {} sets the switch to 0, which means on, and the rating level back
    // to the default.
    data.AdsOpenApp = config->AppOpenAds;
    data.RateLevel = config->Rate;
    SaveOnOffAOA();
}

void RemoteConfigExecute::StartCloud() {
    try {
        engine::Log::Info("Enabling data collection.");
        sdk::AnalyticsService::SetAnalyticsCollectionEnabled(true);

        engine::Log::Info("Cloud messaging initialised.");
        engine::Ref<RemoteConfigExecute> self(this);
        // Both handlers are subscribed before Connect, so a message or token that arrives on
        // connecting finds them in place.
        _messageSubscription =
            sdk::MessagingService::MessageReceived().Subscribe([self](const sdk::MessageInfo& m) {
                if (self)
                    self->OnMessageReceived(m);
            });
        _tokenSubscription =
            sdk::MessagingService::TokenReceived().Subscribe([self](const std::string& token) {
                if (self)
                    self->OnTokenReceived(token);
            });
        sdk::MessagingService::Connect();

        engine::Log::Info("Fetching data...");
        sdk::RemoteConfigService::FetchAsync(0, [self](sdk::TaskStatus task) {
            if (self)
                self->FetchComplete(task);
        });
    } catch (const std::exception& e) {
        engine::Log::Error("remote config: {}", e.what());
    }
}

void RemoteConfigExecute::FetchComplete(sdk::TaskStatus task) {
    if (task == sdk::TaskStatus::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (task == sdk::TaskStatus::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");

    // The task status above is only logged; what happens next depends on the service's own record
    // of its last fetch.
    const sdk::ConfigInfo& info = sdk::RemoteConfigService::Info();
    switch (info.LastFetchStatus) {
        case sdk::FetchStatus::Success: {
            engine::Ref<RemoteConfigExecute> self(this);
            // Read once the fetched values are the active ones, not before.
            sdk::RemoteConfigService::ActivateAsync([self](bool) {
                if (self)
                    self->ReadValues();
            });
            // Logged once activation has been requested, so it can appear before ReadValues has
            // run.
            engine::Log::Info("Remote data loaded and ready (last fetch time {}).", When(info.FetchTime));
            break;
        }
        case sdk::FetchStatus::Failure:
            if (info.LastFetchFailureReason == sdk::FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until {}", When(info.ThrottledEndTime));
            else if (info.LastFetchFailureReason == sdk::FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case sdk::FetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void RemoteConfigExecute::ReadValues() {
    // Empty text counts as no value given and keeps the current switch.
    const std::string text = sdk::RemoteConfigService::GetValue(CloudKey);
    if (text.empty())
        return;
    const std::optional<int> value = ParseInt(text);
    if (!value) {
        engine::Log::Error("Error: the cloud value \"{}\" is not a whole number", CloudKey);
        return;
    }
    // Only the switch changes. If the settings text gave {2, 12} and the cloud then says "1", the
    // record becomes {1, 12} and the advertisements are on.
    Data().AdsOpenApp = *value;
    SaveOnOffAOA();
    engine::Log::Info("Remote - Ads Open App: {}", *value);
}

// Messages and tokens are dropped here; a derived class can override both handlers to use them.
void RemoteConfigExecute::OnMessageReceived(const sdk::MessageInfo&) {}

void RemoteConfigExecute::OnTokenReceived(const std::string&) {}
