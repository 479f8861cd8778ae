#pragma once
// The size of the drawable surface in pixels. The window writes it every frame; headless runs keep
// the default so that interface layout and screen-space queries behave as on a full-HD phone.
namespace engine {

class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float aspect() {
        return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
    }
    static bool fullScreen() { return _fullScreen; }

    // Window and tests.
    static void SetSize(int width, int height);
    static void SetFullScreenFlag(bool fullScreen) { _fullScreen = fullScreen; }
    // A counter bumped on every size change (for layout caches).
    static unsigned version() { return _version; }

    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;

private:
    static inline int _width = DefaultWidth;
    static inline int _height = DefaultHeight;
    static inline bool _fullScreen = false;
    static inline unsigned _version = 1;
};

}  // namespace engine
