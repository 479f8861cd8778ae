/*
 * Breaks UTF-8 text into lines and turns them into textured glyph quads. Layout does the breaking;
 * Populate and the two preferred-size methods each refill the same _lines buffer through it,
 * Populate with the rectangle's width and the others with a width nothing reaches. Lines hold byte
 * offsets into _text rather than copies, so they only fit the string they were made from. The
 * setters store a value and mark the vertices dirty, and the font is looked up again at each use,
 * so a new size, style or name needs no other step.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {

Text::Text() = default;

void Text::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    SetVerticesDirty();
}
void Text::SetFontSize(int size) {
    if (size == _fontSize)
        return;
    // Sizes below 1 are stored as 1, so 0 and -5 both ask the font for one pixel.
    _fontSize = std::max(1, size);
    SetVerticesDirty();
}
void Text::SetFontStyle(FontStyle style) {
    _style = style;
    SetVerticesDirty();
}
void Text::SetFontName(std::string name) {
    _fontName = std::move(name);
    SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor a) {
    _alignment = a;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    _wrap = m;
    SetVerticesDirty();
}
void Text::SetShadow(bool on, Vector2 offset, Color color) {
    _shadow = on;
    _shadowOffset = offset;
    _shadowColor = color;
    SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
    _lineSpacing = s;
    SetVerticesDirty();
}

Font* Text::font() const {
    // An explicit face name wins, so the style matters only while the name is empty. The
    // conditional yields a temporary string, which the const reference keeps alive until the
    // function returns.
    const std::string& name = !_fontName.empty()          ? _fontName
                              : _style == FontStyle::Bold ? std::string("DejaVuSans-Bold")
                                                          : std::string("DejaVuSans");
    return Font::Get(name, _fontSize);
}

Texture* Text::mainTexture() const {
    Font* f = font();
    return f ? f->texture().get() : nullptr;
}

// Texture coordinates in the quads depend on the atlas, which can't be seen from this label's own
// fields; this number exposes the atlas's state, with 0 for no font.
unsigned Text::ExternalVersion() const {
    Font* f = font();
    return f ? f->atlasVersion() : 0;
}

void Text::Layout(float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    Font* f = font();
    if (!f)
        return;
    const std::string_view s = _text;
    size_t lineStart = 0;
    // The <= lets empty text give one empty line, and "a\n" two: the second search starts at
    // offset 2, the end of the string, and yields the empty line [2, 2).
    while (lineStart <= s.size()) {
        size_t hard = s.find('\n', lineStart);
        size_t lineEnd = hard == std::string_view::npos ? s.size() : hard;
        // Greedy wrap at spaces inside this hard line.
        size_t begin = lineStart;
        while (true) {
            float width = 0, widthAtBreak = 0;
            size_t lastBreak = std::string_view::npos;
            uint32_t prev = 0;
            size_t i = begin, cut = lineEnd;
            bool wrapped = false;
            while (i < lineEnd) {
                size_t at = i;
                uint32_t cp = Font::NextCodepoint(s, i);
                float add = f->GetGlyph(cp).advance + (prev ? f->Kerning(prev, cp) : 0.0f);
                if (cp == ' ') {
                    // The break is the space itself with the width before it, so the space a line
                    // is cut at adds nothing to that line's width.
                    lastBreak = at;
                    widthAtBreak = width;
                }
                // At 10 units a glyph and a width of 50, "aaa bbb" overflows at the second b (60),
                // goes back to the space and gives lines of 30 and 30. Requiring at > begin puts
                // at least one code point on each wrapped line, without which a tiny width would
                // loop forever. The 0.01 absorbs rounding when the text exactly fits.
                if (_wrap == HorizontalWrapMode::Wrap && width + add > maxWidth + 0.01f && at > begin) {
                    if (lastBreak != std::string_view::npos && lastBreak > begin) {
                        cut = lastBreak;
                        width = widthAtBreak;
                    } else {
                        cut = at;  // a word longer than the line breaks where it must
                    }
                    wrapped = true;
                    break;
                }
                width += add;
                prev = cp;
            }
            lines.push_back({begin, cut, width});
            if (!wrapped)
                break;
            // Spaces at a wrap are dropped so that the next line starts at its word; those opening
            // a hard line are kept.
            begin = cut;
            while (begin < lineEnd && s[begin] == ' ') ++begin;
        }
        if (hard == std::string_view::npos)
            break;
        lineStart = hard + 1;
    }
}

float Text::preferredWidth() {
    Layout(1e30f, _lines);
    float w = 0;
    for (const Line& l : _lines) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() {
    Font* f = font();
    if (!f)
        return 0;
    Layout(1e30f, _lines);
    return static_cast<float>(_lines.size()) * f->lineHeight() * _lineSpacing;
}

int Text::lineCount() {
    Geometry();
    return static_cast<int>(_lines.size());
}

void Text::Populate(const Rect& rect, std::vector<QuadVertex>& out) {
    Font* f = font();
    if (!f)
        return;
    Layout(rect.width, _lines);
    const float lineHeight = f->lineHeight() * _lineSpacing;
    const float block = static_cast<float>(_lines.size()) * lineHeight;
    // Relies on TextAnchor being declared row by row, three to a row: LowerCenter is 7, giving
    // column 1 and row 2.
    const int column = static_cast<int>(_alignment) % 3, row = static_cast<int>(_alignment) / 3;
    // Top edge of the whole block, with y upwards. For a rectangle from 0 to 100 and a block of 40
    // it is 100, 70 or 40.
    float top = row == 0   ? rect.y + rect.height
                : row == 1 ? rect.y + rect.height * 0.5f + block * 0.5f
                           : rect.y + block;
    // Layout has already asked the font for the glyphs drawn below, so the atlas size is read
    // after those lookups.
    const Texture& atlas = *f->texture();
    const float tw = static_cast<float>(atlas.width()), th = static_cast<float>(atlas.height());
    const std::string_view s = _text;
    // The glyphs once per layer: the shadow first, under them.
    auto emit = [&](Vector2 offset, Color32 c) {
        for (size_t li = 0; li < _lines.size(); ++li) {
            const Line& line = _lines[li];
            float x = column == 0   ? rect.x
                      : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                    : rect.x + rect.width - line.width;
            // Whole pixels keep small text sharp on screen canvases.
            x = std::round(x) + offset.x;
            // Extra line spacing is split evenly above and below the glyphs: a font height of 20
            // at spacing 1.5 gives 30, so the baseline drops 5 more. The offset is added after
            // rounding and keeps its fraction.
            float baseline = std::round(top - static_cast<float>(li) * lineHeight - f->ascent() -
                                        (lineHeight - f->lineHeight()) * 0.5f) +
                             offset.y;
            uint32_t prev = 0;
            for (size_t i = line.begin; i < line.end;) {
                uint32_t cp = Font::NextCodepoint(s, i);
                if (prev)
                    x += f->Kerning(prev, cp);
                const Glyph& g = f->GetGlyph(cp);
                // A glyph without texels makes no quad but still moves the pen.
                if (g.texels.width > 0) {
                    Vector2 uv0{g.texels.x / tw, g.texels.y / th};
                    Vector2 uv1{(g.texels.x + g.texels.width) / tw, (g.texels.y + g.texels.height) / th};
                    PushQuad(out, {x + g.x0, baseline + g.y0}, {x + g.x1, baseline + g.y1}, uv0, uv1, c);
                }
                x += g.advance;
                prev = cp;
            }
        }
    };
    if (_shadow) {
        Color shade = _shadowColor;
        shade.a *= color().a;
        emit(_shadowOffset, Color32::From(shade));
    }
    emit({}, Color32::From(color()));
}

}  // namespace engine
