#pragma once
// A TrueType face at one pixel size (SDL2_ttf) with its glyph atlas: glyphs are rasterised on first
// use and packed into one texture that grows when full (atlasVersion() then changes, and texts
// rebuild their geometry). Works without a window. Faces are found by name in the font folder
// ("DejaVuSans", "DejaVuSans-Bold"), /usr/share/fonts/truetype/dejavu by default.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
    float advance = 0;
    // Quad relative to the pen on the baseline (y up), in pixels.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Texel rectangle in the atlas; empty for blank glyphs.
    Rect texels;
};

class Font {
public:
    // The face at that size, loaded on first request; null (logged once) when the file is missing.
    static Font* Get(std::string_view name, int pixelSize);
    static void SetFontFolder(std::string folder);
    // Frees every face and atlas (tests).
    static void ClearCache();
    ~Font();

    int pixelSize() const { return _size; }
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }  // negative, below the baseline
    float lineHeight() const { return _lineHeight; }
    const Glyph& GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t left, uint32_t right) const;
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    unsigned atlasVersion() const { return _atlasVersion; }

    // Width in pixels of one line of text (UTF-8) at this size, kerning included.
    float MeasureLine(std::string_view utf8);
    // Decodes one UTF-8 code point, advancing `i`; malformed bytes come out as U+FFFD.
    static uint32_t NextCodepoint(std::string_view s, size_t& i);

private:
    Font(TTF_Font* face, int size);
    bool Pack(int w, int h, int& x, int& y);

    TTF_Font* _face;
    int _size;
    float _ascent, _descent, _lineHeight;
    std::shared_ptr<Texture> _texture;
    unsigned _atlasVersion = 1;
    int _shelfX = 1, _shelfY = 1, _shelfH = 0;
    std::unordered_map<uint32_t, Glyph> _glyphs;
};

}  // namespace engine
