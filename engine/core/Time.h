#pragma once
// Frame time. The main loop (engine/app) is the only writer; everything else reads.
#include <functional>
#include <string>

namespace engine {

class Time {
public:
    // Scaled time of this frame in seconds (fixedDeltaTime inside FixedUpdate), capped at maximumDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();          // scaled seconds since start (fixed time inside FixedUpdate)
    static float unscaledTime();  // real seconds since start
    // The same clocks at full precision; the loop accumulates in double so that long runs and
    // exact waits (0.5 s at scale 0.5 is 60 frames) stay exact.
    static double timeAsDouble();
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(_fixedTime); }
    static float timeScale() { return _timeScale; }
    // Clamped to [0, 100].
    static void SetTimeScale(float scale);
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static void SetMaximumDeltaTime(float v) { _maximumDeltaTime = v; }
    static void SetFixedDeltaTime(float v) { _fixedDeltaTime = v; }
    static long frameCount() { return _frameCount; }
    static bool inFixedTimeStep() { return _inFixedStep; }

    // Loop side.
    static void BeginFrame(float unscaledDelta);
    static void EnterFixedStep(double fixedTime);
    static void LeaveFixedStep();
    static void Reset();

private:
    static inline float _deltaTime = 0, _unscaledDeltaTime = 0;
    static inline double _time = 0, _unscaledTime = 0, _fixedTime = 0;
    static inline float _fixedDeltaTime = 0.02f, _timeScale = 1, _maximumDeltaTime = 1.0f / 3.0f;
    static inline long _frameCount = 0;
    static inline bool _inFixedStep = false;
};

class Application {
public:
    static inline int targetFrameRate = -1;
    static inline bool isFocused = true;
    static bool isPlaying() { return true; }
    // Opens a web address in the system's browser through the platform's opener (a logged no-op
    // without one, as in headless runs); anything but an http or https address is refused.
    static void OpenURL(const char* url);
    static void SetUrlOpener(std::function<bool(const char*)> opener) { _urlOpener = std::move(opener); }
    // The last address OpenURL accepted, empty before any.
    static const std::string& LastOpenedURL() { return _lastOpenedUrl; }
    // Asks the main loop to end after this frame.
    static void Quit();
    static bool QuitRequested() { return _quit; }

private:
    static inline bool _quit = false;
    static inline std::function<bool(const char*)> _urlOpener;
    static inline std::string _lastOpenedUrl;
};

}  // namespace engine
