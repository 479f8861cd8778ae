#include "game/foundation/Constants.h"

namespace Constants {
namespace {
// The static is built from the default on first use, whether that is a read or a write.
std::string& GameUrlSetting() {
    static std::string url{DefaultGameUrl};
    return url;
}
}  // namespace

const std::string& GameUrl() {
    return GameUrlSetting();
}

void SetGameUrl(std::string_view url) {
    if (!url.empty()) {
        GameUrlSetting() = url;
    }
}

}  // namespace Constants
