/*
 * Runs one ad from Begin to End on a view that is reused for the next. Begin resets the whole
 * state, Update advances the clock, and End comes either from Close after the view time or from
 * Update when the viewer leaves early.
 */
#include "sdk/AdScreenView.h"

#include <cmath>

#include "engine/core/Time.h"

namespace sdk {

void AdScreenView::Begin(const AdCreative& creative, double viewSeconds, AdScreen::Handlers handlers,
                         double leaveAfter) {
    _handlers = std::move(handlers);
    _viewSeconds = viewSeconds;
    _leaveAfter = leaveAfter;
    _elapsed = 0;
    _open = true;
    _viewed = false;
    _rewardLine = creative.Rewarded;
    _shownSecond = -1;
    if (TxtFormat)
        TxtFormat->SetText(creative.Format);
    if (TxtHeadline)
        TxtHeadline->SetText(creative.Headline);
    if (TxtBody)
        TxtBody->SetText(creative.Body);
    if (ButtonClose)
        ButtonClose->SetActive(false);
    gameObject()->SetActive(true);
    WriteCountdown();
}

void AdScreenView::Update() {
    if (!_open)
        return;
    _elapsed += engine::Time::unscaledDeltaTime();
    // Tested before the view time, so leaving wins a tie: with both at 5 seconds the ad ends with
    // OnClosed and without OnViewed.
    if (!_viewed && _leaveAfter >= 0 && _elapsed >= _leaveAfter) {
        End();
        return;
    }
    if (!_viewed && _elapsed >= _viewSeconds) {
        _viewed = true;
        if (ButtonClose)
            ButtonClose->SetActive(true);
        if (_handlers.OnViewed)
            _handlers.OnViewed();
    }
    WriteCountdown();
}

void AdScreenView::WriteCountdown() {
    if (!TxtCountdown)
        return;
    if (_viewed) {
        if (_shownSecond != 0)
            TxtCountdown->SetText(_rewardLine ? "REWARD EARNED" : "");
        _shownSecond = 0;
        return;
    }
    // Rounds up, so 4.2 seconds left reads 5. The text is rewritten only when this whole number
    // changes, not every frame.
    const int left = static_cast<int>(std::ceil(_viewSeconds - _elapsed));
    if (left == _shownSecond)
        return;
    _shownSecond = left;
    TxtCountdown->SetText((_rewardLine ? "REWARD IN " : "CLOSE IN ") + std::to_string(left < 1 ? 1 : left));
}

void AdScreenView::Close() {
    if (CanClose())
        End();
}

void AdScreenView::Click() {
    if (_open && _handlers.OnClicked)
        _handlers.OnClicked();
}

void AdScreenView::End() {
    _open = false;
    gameObject()->SetActive(false);
    // The handlers are moved out and the state is closed before OnClosed runs, so the callback can
    // open the next ad without its new handlers being cleared here.
    AdScreen::Handlers handlers = std::move(_handlers);
    _handlers = {};
    if (handlers.OnClosed)
        handlers.OnClosed();
}

}  // namespace sdk
