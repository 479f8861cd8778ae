/*
 * Loads faces on demand and turns code points into glyph quads backed by an atlas. Get keeps one
 * Font per name and size in a process-wide map; GetGlyph rasterises a glyph once, asks Pack for
 * room and stores the result by code point. When Pack enlarges the atlas, stored texel rectangles
 * keep their numbers but the texture height changes, so the version is bumped for users that
 * derived UVs from it.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string& Folder() {
    static std::string folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}
std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>>& Faces() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>> faces;
    return faces;
}
constexpr int AtlasWidth = 512;
}  // namespace

// Affects faces loaded from now on: the cache key has no folder, so a cached face stays as it is.
void Font::SetFontFolder(std::string folder) {
    Folder() = std::move(folder);
}

// Deletes the fonts, so pointers returned by Get dangle afterwards.
void Font::ClearCache() {
    Faces().clear();
}

Font* Font::Get(std::string_view name, int pixelSize) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& faces = Faces();
    auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = faces.find(key); it != faces.end())
        return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("font: SDL_ttf does not start: {}", TTF_GetError());
        return nullptr;
    }
    std::string path = Folder() + "/" + key.first + ".ttf";
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        // Failures are not cached and each Get tries again; the set keeps the log to one message
        // per path.
        static std::set<std::string> reported;
        if (reported.insert(path).second)
            Log::Error("font: cannot open '{}': {}", path, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    auto* font = new Font(face, pixelSize);
    faces.emplace(key, std::unique_ptr<Font>(font));
    return font;
}

Font::Font(TTF_Font* face, int size)
    : _face(face),
      _size(size),
      _ascent(static_cast<float>(TTF_FontAscent(face))),
      _descent(static_cast<float>(TTF_FontDescent(face))),
      _lineHeight(static_cast<float>(TTF_FontLineSkip(face))) {
    int h = std::max(64, std::min(AtlasWidth, size * 4));
    _texture = std::make_shared<Texture>(AtlasWidth, h, "FontAtlas");
    _texture->filterMode = FilterMode::Bilinear;
    // White with zero coverage, so bilinear filtering at glyph edges fades to the text colour.
    _texture->Fill(Color32(255, 255, 255, 0));
}

Font::~Font() {
    if (_face && TTF_WasInit())
        TTF_CloseFont(_face);
}

// Fills shelves from left to right with a one-texel gap, which keeps bilinear filtering from
// picking up a neighbour. A 10 x 12 glyph placed at (1, 1) moves the next one to x = 12; a new
// shelf would start at y = 1 + 12 + 1 = 14. Returns false when the glyph is too wide or the atlas
// can grow no further.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (w + 2 > _texture->width())
        return false;
    if (_shelfX + w + 1 > _texture->width()) {
        _shelfY += _shelfH + 1;
        _shelfX = 1;
        _shelfH = 0;
    }
    while (_shelfY + h + 1 > _texture->height()) {
        if (_texture->height() >= 4096)
            return false;
        _texture->Resize(_texture->width(), _texture->height() * 2);
        // New rows start transparent white like the rest.
        for (int yy = _texture->height() / 2; yy < _texture->height(); ++yy)
            for (int xx = 0; xx < _texture->width(); ++xx)
                _texture->SetPixel(xx, yy, Color32(255, 255, 255, 0));
        ++_atlasVersion;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + 1;
    _shelfH = std::max(_shelfH, h);
    return true;
}

const Glyph& Font::GetGlyph(uint32_t cp) {
    if (auto it = _glyphs.find(cp); it != _glyphs.end())
        return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(_face, cp) ||
        TTF_GlyphMetrics32(_face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        // Excluding '?' ends the recursion. If the face lacks it or U+FFFD, that glyph stays blank
        // with no advance.
        if (cp != 0xFFFD && cp != '?')
            return _glyphs[cp] = GetGlyph('?');
    }
    g.advance = static_cast<float>(advance);
    SDL_Surface* surface =
        maxx > minx ? TTF_RenderGlyph32_Blended(_face, cp, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface) {
        // The surface spans the font height with the baseline at the ascent; keep only the inked rows.
        int ascent = TTF_FontAscent(_face);
        // Leaves one spare row on each side of the ink. With ascent 30, maxy 22, miny -5 and a
        // surface 38 high, rows 7 to 35 are kept, and the quad spans y -6 to 23.
        int top = std::clamp(ascent - maxy - 1, 0, surface->h);
        int bottom = std::clamp(ascent - miny + 1, top, surface->h);
        int w = surface->w, h = bottom - top;
        int x = 0, y = 0;
        if (h > 0 && Pack(w, h, x, y)) {
            SDL_LockSurface(surface);
            for (int row = 0; row < h; ++row) {
                const auto* src = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(surface->pixels) + (top + row) * surface->pitch);
                for (int col = 0; col < w; ++col) {
                    uint8_t a = static_cast<uint8_t>(src[col] >> 24);
                    // Surface rows run downwards and the quad's y runs up, so the first row goes
                    // to the highest y.
                    _texture->SetPixel(x + col, y + (h - 1 - row), Color32(255, 255, 255, a));
                }
            }
            SDL_UnlockSurface(surface);
            _texture->Apply();
            float left = static_cast<float>(std::min(0, minx));
            g.x0 = left;
            g.x1 = left + static_cast<float>(w);
            g.y1 = static_cast<float>(ascent - top);
            g.y0 = g.y1 - static_cast<float>(h);
            g.texels = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                        static_cast<float>(h)};
        }
        SDL_FreeSurface(surface);
    }
    // Stored even when packing failed: the glyph then keeps its advance but draws nothing, and is
    // not tried again. References stay valid as the map grows, since unordered_map does not move
    // its elements.
    return _glyphs[cp] = g;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_face, left, right));
}

// Measuring goes through GetGlyph, so it can rasterise glyphs and grow the atlas.
float Font::MeasureLine(std::string_view s) {
    float w = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = NextCodepoint(s, i);
        if (prev)
            w += Kerning(prev, cp);
        w += GetGlyph(cp).advance;
        prev = cp;
    }
    return w;
}

// Needs i < s.size(). The lead byte gives the number of continuation bytes: C3 A9 has one, so 3 <<
// 6 | 0x29 = 0xE9. An error advances by a single byte, letting the next call resume at the
// following one.
uint32_t Font::NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += 1 + extra;
    return cp;
}

}  // namespace engine
