#pragma once
// Starts the install-attribution service on its first frame, with the build's developer key and
// itself as the conversion-data listener. The game defines no reaction to conversion data.
#include <map>
#include <string>
#include <string_view>

#include "game/foundation/MonoBase.h"

class AttributionManager : public MonoBase {
public:
    std::string Key;       // developer key, a build setting
    std::string IOSAppID;  // not read by the game

    void Start() override;

    void OnConversionDataSuccess(const std::map<std::string, std::string>& data);
    void OnConversionDataFail(std::string_view error);
};
