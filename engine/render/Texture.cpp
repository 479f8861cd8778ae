/*
 * Holds an image in memory and uploads it to GL when it is bound. Pixel access goes through
 * Realize, which creates the clear image and runs waiting paints first. Writes do not upload by
 * themselves: Apply raises `_version`, and Bind uploads when that differs from `_uploadedVersion`.
 * So a batch of SetPixel or Fill calls must end with Apply.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : _name(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {}

Texture::~Texture() {
    GlDevice::DeleteTexture(_gl);
}

const std::shared_ptr<Texture>& Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(4, 4, "White");
        t->Fill(Color32(255, 255, 255, 255));
        t->filterMode = FilterMode::Point;
        return t;
    }();
    return white;
}

// The version goes up now, not when the paint runs, so the next Bind uploads the result.
void Texture::Defer(std::function<void(Texture&)> paint) {
    _deferred.push_back(std::move(paint));
    Apply();
}

void Texture::Realize() const {
    // The image starts clear, made at the first touch (never empty once made: at least 1 x 1).
    if (_pixels.empty())
        _pixels.assign(static_cast<size_t>(_width) * _height, Color32(0, 0, 0, 0));
    if (_deferred.empty())
        return;
    // Taken out first: the paints write through SetPixel, which comes back here.
    std::vector<std::function<void(Texture&)>> paints;
    paints.swap(_deferred);
    auto& self = const_cast<Texture&>(*this);
    for (auto& paint : paints) paint(self);
}

// Coordinates outside are clamped to the edge: on a 4 x 4 image, (-1, 9) reads (0, 3), index 12.
Color32 Texture::GetPixel(int x, int y) const {
    Realize();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    // Tested before Realize, so a write outside the image does not set off the waiting paints.
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    Realize();
    _pixels[static_cast<size_t>(y) * _width + x] = c;
}

void Texture::Fill(Color32 c) {
    Realize();
    std::fill(_pixels.begin(), _pixels.end(), c);
}

void Texture::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Waiting paints were placed for the old size, so they run before it changes.
    Realize();
    std::vector<Color32> grown(static_cast<size_t>(width) * height, Color32(0, 0, 0, 0));
    for (int y = 0; y < std::min(height, _height); ++y)
        std::copy_n(&_pixels[static_cast<size_t>(y) * _width], std::min(width, _width),
                    &grown[static_cast<size_t>(y) * width]);
    _pixels.swap(grown);
    _width = width;
    _height = height;
    GlDevice::DeleteTexture(_gl);
    Apply();
}

unsigned Texture::Bind() {
    if (!GlDevice::Available())
        return 0;
    Realize();
    // A new GL name has no image yet; `_version` starts at 1, so an uploaded version of 0 forces
    // the upload.
    if (!_gl.Valid()) {
        _gl = {};
        glGenTextures(1, &_gl.id);
        _gl.generation = GlDevice::Generation();
        _uploadedVersion = 0;
    }
    glBindTexture(GL_TEXTURE_2D, _gl.id);
    // Filter and wrap modes are also set only here, so a change to them after an upload needs
    // Apply to show.
    if (_uploadedVersion != _version) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _pixels.data());
        bool mips = filterMode == FilterMode::Trilinear;
        if (mips)
            glGenerateMipmap(GL_TEXTURE_2D);
        GLint mag = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint min =
            filterMode == FilterMode::Point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        _uploadedVersion = _version;
    }
    return _gl.id;
}

}  // namespace engine
