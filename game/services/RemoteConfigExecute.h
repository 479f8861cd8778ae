#pragma once
// Start-up of the two values the game can change without a new build: whether app-open
// advertisements show (stored as "status_aoa") and the Rescue level of the rating prompt (memory
// only). When the object is created it turns app-open advertisements off for this launch unless
// they were already off, reads the remote settings text at the build's address through the HTTP
// client, and starts the cloud services: analytics collection, messaging, and a fetch of the cloud
// value "app_open_ads". Whichever source answers last decides "status_aoa" for the run. Bad text
// from either source is logged and changes nothing.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/foundation/SingletonGame.h"
#include "game/services/HTTPResponseCallback.h"
#include "game/services/RemoteData.h"
#include "sdk/CloudApp.h"
#include "sdk/MessagingService.h"
#include "sdk/RemoteConfigService.h"

class RemoteConfigExecute : public SingletonGame<RemoteConfigExecute> {
public:
    static constexpr const char* CloudKey = "app_open_ads";
    static constexpr const char* StatusKey = "status_aoa";

    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
    static inline std::optional<::RemoteData> RemoteData;

    // The remote settings text's address, a build setting (empty: none).
    static void Configure(std::string remoteTextUrl);

    // Each value replaces the interstitial capping time; nothing in the game raises it yet.
    static engine::Event<int>& OnTimeCappingInter();

    static void SaveOnOffAOA();
    static bool IsOnAOA();
    // The remote rating level when one other than 0 arrived, else the default (8).
    static int GetRate();

    void Awake() override;
    void OnDestroy() override;

    virtual void OnMessageReceived(const sdk::MessageInfo& message);
    virtual void OnTokenReceived(const std::string& token);

private:
    void ReadRemoteText();
    void OnRemoteText(const HTTPResponseCallback& response);
    void StartCloud();
    void FetchComplete(sdk::TaskStatus task);
    void ReadValues();

    int _messageSubscription = 0;
    int _tokenSubscription = 0;
};
