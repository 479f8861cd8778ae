/*
 * Holds the frame clocks and the application's quit and web address requests. BeginFrame advances
 * the scaled and unscaled clocks together; between EnterFixedStep and LeaveFixedStep, deltaTime
 * and time answer with the fixed step's values instead.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

float Time::deltaTime() {
    return _inFixedStep ? _fixedDeltaTime : _deltaTime;
}
float Time::unscaledDeltaTime() {
    return _unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return _inFixedStep ? _fixedTime : _time;
}
float Time::unscaledTime() {
    return static_cast<float>(_unscaledTime);
}

void Time::SetTimeScale(float scale) {
    _timeScale = std::clamp(scale, 0.0f, 100.0f);
}

void Time::BeginFrame(float unscaledDelta) {
    _unscaledDeltaTime = unscaledDelta;
    _unscaledTime += unscaledDelta;
    // The cap comes before the scale: with the default cap of 1/3, a 0.5 s frame at scale 2 gives
    // about 0.667 s, while the unscaled clock gains the full 0.5 s.
    _deltaTime = std::min(unscaledDelta, _maximumDeltaTime) * _timeScale;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::EnterFixedStep(double fixedTime) {
    _fixedTime = fixedTime;
    _inFixedStep = true;
}

void Time::LeaveFixedStep() {
    _inFixedStep = false;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = _time = _unscaledTime = _fixedTime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _inFixedStep = false;
}

void Application::OpenURL(const char* url) {
    // A null address becomes empty and is refused by the prefix test, so the opener never gets
    // null.
    const std::string_view address = url ? url : "";
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
        Log::Error("Application.OpenURL: refused '{}': not an http or https address", address);
        return;
    }
    _lastOpenedUrl = address;
    if (!_urlOpener) {
        Log::Info("Application.OpenURL: {} (no browser in this run)", address);
        return;
    }
    if (!_urlOpener(url))
        Log::Error("Application.OpenURL: the system could not open {}", address);
}

void Application::Quit() {
    _quit = true;
}

}  // namespace engine
