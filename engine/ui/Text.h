#pragma once
// A text label: UTF-8 text in a DejaVu face at a pixel size (in canvas units), aligned in its
// rectangle, wrapped at spaces to the rectangle's width or left to overflow, with kerning.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

class Text final : public Graphic {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return _style; }
    void SetFontStyle(FontStyle style);
    // Face name in the font folder; empty picks DejaVuSans or DejaVuSans-Bold by style.
    const std::string& fontName() const { return _fontName; }
    void SetFontName(std::string name);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return _wrap; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s);
    // A drop shadow under the glyphs, for labels over a busy scene: `offset` in canvas units (x right,
    // y up); the shadow's alpha is scaled by the text's own, so it fades with the text. Off by default.
    void SetShadow(bool on, Vector2 offset = {3, -3}, Color color = {0, 0, 0, 0.65f});
    bool shadow() const { return _shadow; }

    // Size of the text on one line per explicit line break (no wrapping).
    float preferredWidth();
    float preferredHeight();
    // Lines after wrapping to the current rectangle.
    int lineCount();

    Font* font() const;
    Texture* mainTexture() const override;

protected:
    void Populate(const Rect& rect, std::vector<QuadVertex>& out) override;
    unsigned ExternalVersion() const override;

private:
    struct Line {
        size_t begin, end;
        float width;
    };
    void Layout(float maxWidth, std::vector<Line>& lines);

    std::string _text;
    int _fontSize = 32;
    FontStyle _style = FontStyle::Normal;
    std::string _fontName;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _wrap = HorizontalWrapMode::Wrap;
    float _lineSpacing = 1.0f;
    bool _shadow = false;
    Vector2 _shadowOffset{3, -3};
    Color _shadowColor{0, 0, 0, 0.65f};
    std::vector<Line> _lines;
};

}  // namespace engine
