#pragma once
// One loaded app-open advertisement of the app-open service: shown once, on the full-screen ad
// screen, with its notifications delivered on the main thread in a later frame.
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace sdk {

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    engine::Event<> OnAdDidDismissFullScreenContent;
    engine::Event<std::string> OnAdFailedToPresentFullScreenContent;  // the error's message
    engine::Event<> OnAdDidPresentFullScreenContent;
    engine::Event<> OnAdDidRecordImpression;
    engine::Event<std::string, long long> OnAdPaid;  // currency code, value in micros

    explicit AppOpenAd(std::string unitId) : _unitId(std::move(unitId)) {}

    void Show();
    const std::string& UnitId() const { return _unitId; }

private:
    std::string _unitId;
    bool _used = false;
};

}  // namespace sdk
