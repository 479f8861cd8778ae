#pragma once
// The full-screen advertisement of the stand-in ad services: it covers the whole screen and takes
// every touch, counts its view time down on the real clock, then shows a close button. It lives
// above the scenes, so a scene change behind it (the pause popup's home button) leaves it on screen.
// One at a time: opening a second one fails, as a real network refuses to display over its own ad.
#include <functional>

#include "sdk/AdCreative.h"

namespace sdk {

class AdScreen {
public:
    static constexpr const char* ObjectName = "AdScreen";
    static constexpr const char* CloseButtonName = "ButtonCloseAd";

    struct Handlers {
        std::function<void()> OnViewed;   // the view time is over (the reward moment)
        std::function<void()> OnClicked;  // the card was tapped
        std::function<void()> OnClosed;   // the screen is gone
    };

    // `leaveAfter` >= 0: the viewer leaves after that many seconds, before the view time is over.
    static bool Open(const AdCreative& creative, double viewSeconds, Handlers handlers,
                     double leaveAfter = -1);
    static bool IsOpen();
    // The close button shows (the view time is over).
    static bool CanClose();
    // The close button's action; nothing before the view time is over.
    static void Close();
    static void Click();
};

}  // namespace sdk
