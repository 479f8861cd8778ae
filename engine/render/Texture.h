#pragma once
// An RGBA8 image kept on the CPU (rows bottom-up, as GL reads them) and uploaded to GL on first use
// after each Apply(). Works without a GL context: headless code can build and read textures.
// The pixels themselves are made at that first touch too, and drawing into them may be deferred: a
// deferred paint runs the first time anything reads or writes the pixels, so a picture nobody looks
// at (a headless run's) is never drawn nor even held.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/GlDevice.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A shared 4x4 white texture (untextured materials and plain interface images sample it).
    static const std::shared_ptr<Texture>& White();

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    std::vector<Color32>& pixels() {
        Realize();
        return _pixels;
    }
    const std::vector<Color32>& pixels() const {
        Realize();
        return _pixels;
    }
    // Paints into the image later, before the pixels are next read or written, in the order deferred.
    void Defer(std::function<void(Texture&)> paint);
    // True while deferred paints wait.
    bool deferred() const { return !_deferred.empty(); }
    // Grows the image, keeping existing pixels at the bottom-left.
    void Resize(int width, int height);
    // Marks the pixels changed so the next draw uploads them.
    void Apply() { ++_version; }
    unsigned version() const { return _version; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    // GL name of the uploaded image (uploads when needed); 0 without a context.
    unsigned Bind();

private:
    // Runs the deferred paints (a const read may be the first to need them).
    void Realize() const;

    std::string _name;
    int _width, _height;
    mutable std::vector<Color32> _pixels;  // empty until first touched
    mutable std::vector<std::function<void(Texture&)>> _deferred;
    unsigned _version = 1;
    unsigned _uploadedVersion = 0;
    GlHandle _gl;
};

}  // namespace engine
