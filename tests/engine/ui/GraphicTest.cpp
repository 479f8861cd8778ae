// Geometry of images (fills, slicing) and texts (measured size, wrapping, alignment).
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/IconPainter.h"
#include "engine/ui/ProceduralIcons.h"
#include "tests/support/ParamName.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::test {
namespace {

// Area covered by quads (triangles 0-1-2 and 0-2-3 of each), in local units.
float CoveredArea(const std::vector<QuadVertex>& v) {
    // Half the length of the cross product of two edges. The absolute value makes the winding
    // irrelevant, but it also means that overlapping triangles are counted twice.
    auto tri = [](const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
        return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    float area = 0;
    // Testing i + 3 avoids subtracting from an unsigned size, which would wrap round for an empty
    // list.
    for (size_t i = 0; i + 3 < v.size(); i += 4)
        area += tri(v[i], v[i + 1], v[i + 2]) + tri(v[i], v[i + 2], v[i + 3]);
    return area;
}

// Centroid of the covered area.
Vector2 Centroid(const std::vector<QuadVertex>& v) {
    Vector2 sum;
    float total = 0;
    // Weights the middle of each triangle by its area, so a triangle collapsed to a line adds
    // nothing and the way the shape is split into quads does not shift the result.
    auto add = [&](const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
        float w = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        sum += Vector2{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3} * w;
        total += w;
    };
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
        add(v[i], v[i + 1], v[i + 2]);
        add(v[i], v[i + 2], v[i + 3]);
    }
    // Empty geometry has no area to divide by and reports the origin.
    return total > 0 ? sum / total : Vector2{};
}

class ImageFill : public UiTest {
protected:
    // Builds a fresh canvas with one filled image centred on its own origin: the default size
    // spans x from -100 to 100 and y from -50 to 50. Tests that need another image type change it
    // afterwards.
    Image* MakeFilled(FillMethod method, int origin, float amount, Vector2 size = {200, 100}) {
        GameObject* canvas = MakeCanvas();
        Image* img = MakeImage(canvas, "Bar", {0, 0}, size)->GetComponent<Image>();
        img->SetType(ImageType::Filled);
        img->SetFillMethod(method);
        img->SetFillOrigin(origin);
        img->SetFillAmount(amount);
        return img;
    }
};

// One parameter row for RadialFill, which in spite of its name also covers the horizontal and
// vertical fills. Positive signs mean right and up.
struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 centroidSign;  // which side of the centre the filled part sits on (0: centred)
};

class RadialFill : public ImageFill, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RadialFill, CoversTheAmountFromItsOrigin) {
    const FillCase& c = GetParam();
    Image* img = MakeFilled(c.method, c.origin, c.amount);
    img->SetFillClockwise(c.clockwise);
    const auto& quads = img->Geometry();
    // The sweep has to stretch with the rectangle for this to hold: 0.125 from the top must reach
    // the corner and cover 2500 of 20000, while a true 45 degree ray would stop at x = 50 and
    // cover 1250. Between eighths the area differs slightly from the amount; at 0.999 it is about
    // 4 units off, within the tolerance of 20.
    EXPECT_NEAR(CoveredArea(quads), 200 * 100 * c.amount, 200 * 100 * 0.001f);
    Vector2 centroid = Centroid(quads);
    for (int axis = 0; axis < 2; ++axis) {
        float v = axis == 0 ? centroid.x : centroid.y, s = axis == 0 ? c.centroidSign.x : c.centroidSign.y;
        if (s == 0) {
            EXPECT_NEAR(v, 0, 1.0f) << "axis " << axis;
        } else {
            // Multiplying by the sign turns both sides into one test: a left fill of 0.3 has its
            // centroid at x = -70, and -70 * -1 = 70 passes.
            EXPECT_GT(v * s, 1.0f) << "axis " << axis;
        }
    }
}

// The origin is used directly as an index, so the order of these arrays must follow the numeric
// values of the origins. Methods other than Radial360 and Horizontal take the vertical names, so a
// new method needs a branch of its own.
std::string FillName(const ::testing::TestParamInfo<FillCase>& info) {
    const FillCase& c = info.param;
    static const char* const radial[] = {"Bottom", "Right", "Top", "Left"};
    static const char* const horizontal[] = {"Left", "Right"};
    static const char* const vertical[] = {"Bottom", "Top"};
    std::string name = c.method == FillMethod::Radial360    ? std::string("Radial360_") + radial[c.origin]
                       : c.method == FillMethod::Horizontal ? std::string("Horizontal_") + horizontal[c.origin]
                                                            : std::string("Vertical_") + vertical[c.origin];
    // GoogleTest allows only letters, digits and underscores in these names and requires them to
    // be unique. The amount goes through NumberName and keeps apart rows that differ in nothing
    // else.
    return name + (c.clockwise ? "_Clockwise_" : "_Anticlockwise_") + engine::test::NumberName(c.amount);
}

// The signs follow from the sweep. Three quarters clockwise from the left leave only the lower
// left quarter empty, which moves the centroid to about (16.7, 8.3), hence {1, 1}. Half a turn
// clockwise from the bottom fills the left half, hence {-1, 0}.
INSTANTIATE_TEST_SUITE_P(
    Fills, RadialFill,
    ::testing::Values(FillCase{FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, {1, 1}},
                      FillCase{FillMethod::Radial360, FillOrigin::RadialTop, false, 0.25f, {-1, 1}},
                      FillCase{FillMethod::Radial360, FillOrigin::RadialBottom, true, 0.5f, {-1, 0}},
                      FillCase{FillMethod::Radial360, FillOrigin::RadialRight, true, 0.5f, {0, -1}},
                      FillCase{FillMethod::Radial360, FillOrigin::RadialTop, true, 0.125f, {1, 1}},
                      FillCase{FillMethod::Radial360, FillOrigin::RadialLeft, true, 0.75f, {1, 1}},
                      FillCase{FillMethod::Radial360, FillOrigin::RadialTop, true, 0.999f, {0, 0}},
                      FillCase{FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {-1, 0}},
                      FillCase{FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {1, 0}},
                      FillCase{FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f, {0, -1}},
                      FillCase{FillMethod::Vertical, FillOrigin::Top, true, 0.6f, {0, 1}}),
    FillName);

TEST_F(ImageFill, RadialFillSweepsByAngleLikeADial) {
    // 36 degrees clockwise from the top of a square: the edge ends where that ray meets the border,
    // so the covered area is tan(36 deg) / 8 of the square, not a tenth.
    Image* img = MakeFilled(FillMethod::Radial360, FillOrigin::RadialTop, 0.1f, {100, 100});
    // The ray from the centre meets the top edge 50 * tan(36 deg) = 36.3 units from the middle, so
    // the triangle covers 50 * 36.3 / 2, about 908 units. A fill proportional to area would cover
    // 1000.
    EXPECT_NEAR(CoveredArea(img->Geometry()), 100 * 100 * std::tan(36 * Mathf::Deg2Rad) / 8, 0.5f);
}

TEST_F(ImageFill, HorizontalFillCutsTheTextureWithTheRectangle) {
    Image* img = MakeFilled(FillMethod::Horizontal, FillOrigin::Left, 0.25f);
    img->SetSprite(ProceduralIcons::Get("white"));
    const auto& q = img->Geometry();
    ASSERT_EQ(q.size(), 4u);
    // A quarter of the 200 units is 50, so the quad runs from -100 to -50.
    EXPECT_FLOAT_EQ(q[0].x, -100);
    EXPECT_FLOAT_EQ(q[1].x, -50);
    Rect uv = img->sprite()->uvRect();
    // Measured against the sprite's own uv rectangle, since a sprite need not span its whole
    // texture. If only the corners moved, the picture would be squeezed instead of cut.
    EXPECT_NEAR(q[1].u - q[0].u, uv.width * 0.25f, 1e-6f);
}

TEST_F(ImageFill, EmptyAndFullFillsAndClamping) {
    Image* img = MakeFilled(FillMethod::Radial360, FillOrigin::RadialTop, 0.0f);
    // Nothing to fill gives no vertices at all, not a quad of zero width.
    EXPECT_TRUE(img->Geometry().empty());
    img->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    EXPECT_EQ(img->Geometry().size(), 4u);  // a full fill is the plain quad
    EXPECT_NEAR(CoveredArea(img->Geometry()), 200 * 100, 0.01f);
}

TEST_F(ImageFill, GeometryRebuildsOnlyWhenSomethingChanges) {
    Image* img = MakeFilled(FillMethod::Horizontal, FillOrigin::Left, 0.5f);
    // The first call builds the geometry, so the version read next is a settled one.
    img->Geometry();
    unsigned v = img->geometryVersion();
    img->Geometry();
    // Setting the value it already has must not mark the geometry as changed, or the next read
    // would rebuild it.
    img->SetFillAmount(0.5f);
    EXPECT_EQ(img->geometryVersion(), v);
    img->Geometry();
    EXPECT_EQ(img->geometryVersion(), v);
    img->SetFillAmount(0.6f);
    img->Geometry();
    EXPECT_EQ(img->geometryVersion(), v + 1);
    // A new size reaches the image through its RectTransform and not through a setter of its own,
    // and still has to cause a rebuild.
    img->rectTransform()->SetSizeDelta({300, 100});
    img->Geometry();
    EXPECT_EQ(img->geometryVersion(), v + 2);
}

TEST_F(ImageFill, SlicedImageKeepsItsBordersAtAnySize) {
    Image* img = MakeFilled(FillMethod::Horizontal, 0, 1.0f, {300, 120});
    img->SetSprite(ProceduralIcons::Get("panel"));
    // Replaces the Filled type set by the helper.
    img->SetType(ImageType::Sliced);
    const auto& q = img->Geometry();
    // Three columns by three rows of quads, four vertices each. The assertion also protects the
    // indexing below.
    ASSERT_EQ(q.size(), 9u * 4);
    // First column of quads is exactly the 24 px border wide.
    EXPECT_FLOAT_EQ(q[1].x - q[0].x, 24);
    // The full area shows that the nine parts neither overlap nor leave gaps.
    EXPECT_NEAR(CoveredArea(q), 300 * 120, 0.1f);
}

class TextLabel : public UiTest {
protected:
    // The rectangle is centred on the label's origin, so a width of 600 puts its edges at x = -300
    // and 300.
    Text* MakeText(const std::string& s, Vector2 size = {600, 200}, int fontSize = 32) {
        GameObject* canvas = MakeCanvas();
        Text* t =
            MakeRect(canvas, "Label", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, size)->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
};

TEST_F(TextLabel, MeasuresLikeTheFontLibrary) {
    Text* t = MakeText("Hello");
    ASSERT_NE(t->font(), nullptr);
    // Opens the font directly as a reference. The test depends on this file being installed and on
    // the label using the same face at the same size.
    TTF_Font* f = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
    ASSERT_NE(f, nullptr);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, "Hello", &w, &h);
    EXPECT_FLOAT_EQ(t->preferredWidth(), static_cast<float>(w));
    EXPECT_FLOAT_EQ(t->preferredHeight(), static_cast<float>(TTF_FontLineSkip(f)));
    TTF_CloseFont(f);
    t->SetText("Hello\nHello, world");
    // Height grows by one line height per line, and the width is that of the longest line, so it
    // now exceeds plain "Hello".
    EXPECT_FLOAT_EQ(t->preferredHeight(), 2.0f * t->font()->lineHeight());
    EXPECT_GT(t->preferredWidth(), static_cast<float>(w));
    // Kerning pulls "AV" together.
    t->SetText("AV");
    EXPECT_LT(t->preferredWidth(), t->font()->GetGlyph('A').advance + t->font()->GetGlyph('V').advance);
}

TEST_F(TextLabel, WrapsAtSpacesToTheRectangle) {
    Text* t = MakeText("one two three four five six", {150, 400});
    EXPECT_GT(t->lineCount(), 1);
    // A width of 150 puts the right edge at x = 75; the extra 2.5 units leave room for glyph quads
    // that reach slightly past it.
    for (const QuadVertex& v : t->Geometry()) EXPECT_LE(v.x, 75.5f + 2);  // no glyph past the right edge
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->lineCount(), 1);
    t->SetText("");
    EXPECT_TRUE(t->Geometry().empty());
}

TEST_F(TextLabel, AShadowLiesUnderTheGlyphsAtItsOffsetAndFadesWithTheText) {
    Text* t = MakeText("Hi");
    // Taken as a copy, so that these vertices stay as they were when the label is rebuilt with its
    // shadow.
    const std::vector<QuadVertex> plain = t->Geometry();
    ASSERT_FALSE(plain.empty());
    t->SetShadow(true, {3, -2}, Color{0, 0, 0, 0.5f});
    t->SetAlpha(0.5f);
    const std::vector<QuadVertex>& shaded = t->Geometry();
    ASSERT_EQ(shaded.size(), plain.size() * 2);
    // Shadow vertices fill the first half of the list and glyphs the second, in the same order.
    // Quads drawn later cover earlier ones, which is what keeps the shadow underneath.
    for (size_t i = 0; i < plain.size(); ++i) {
        const QuadVertex& shadow = shaded[i];
        const QuadVertex& glyph = shaded[i + plain.size()];
        EXPECT_FLOAT_EQ(shadow.x, plain[i].x + 3);
        EXPECT_FLOAT_EQ(shadow.y, plain[i].y - 2);
        EXPECT_FLOAT_EQ(glyph.x, plain[i].x);
        // The two alphas multiply: 0.5 * 0.5 * 255 is about 64, while the glyph keeps 0.5 * 255,
        // about 128. The tolerance of 1 absorbs rounding.
        EXPECT_NEAR(shadow.color.a, 64, 1) << "half the shadow's half alpha";
        EXPECT_NEAR(glyph.color.a, 128, 1);
    }
    t->SetShadow(false);
    EXPECT_EQ(t->Geometry().size(), plain.size());
}

TEST_F(TextLabel, AlignmentPlacesTheBlock) {
    Text* t = MakeText("WAVE 11/10", {600, 200});
    t->SetAlignment(TextAnchor::MiddleCenter);
    float lo = 1e9f, hi = -1e9f;
    for (const QuadVertex& v : t->Geometry()) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
    // The ink is rarely exactly centred in its advance widths, so a few units of slack are needed.
    EXPECT_NEAR((lo + hi) * 0.5f, 0.0f, 3.0f);
    t->SetAlignment(TextAnchor::UpperRight);
    hi = -1e9f;
    float top = -1e9f;
    for (const QuadVertex& v : t->Geometry()) hi = std::max(hi, v.x), top = std::max(top, v.y);
    EXPECT_NEAR(hi, 300.0f, 3.0f);
    EXPECT_LE(top, 100.0f);
    // The top must lie within one line height of the upper edge at y = 100, which shows that the
    // block is not merely somewhere in the upper half.
    EXPECT_GT(top, 100.0f - t->font()->lineHeight());
}

TEST(FontDecoding, Utf8CodePointsAndMalformedBytes) {
    // Sequences of one, two, three and four bytes, then a lead byte with nothing after it, which
    // must become U+FFFD.
    std::string s = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3";
    // NextCodepoint moves this index forward. It has to advance on malformed input as well, or the
    // loop would not end.
    size_t i = 0;
    std::vector<uint32_t> cps;
    while (i < s.size()) cps.push_back(Font::NextCodepoint(s, i));
    EXPECT_EQ(cps, (std::vector<uint32_t>{'A', 0xE9, 0x20AC, 0x1F600, 0xFFFD}));
}

// The atlas places an icon by the size SizeOf tells and paints it later: the two must agree.
TEST(ProceduralIconAtlas, EverySymbolPaintsAtTheSizeItIsPlacedBy) {
    for (const char* name :
         {"coin",      "energy",       "phone",         "lock",       "advertisement", "tick",
          "star",      "crosshair",    "hit_marker",    "arrow",      "warning",       "sound_on",
          "sound_off", "vibration_on", "vibration_off", "blood_on",   "blood_off",     "boss_mark",
          "gear",      "ring",         "vignette",      "scope_ring", "circle",        "white",
          "panel",     "frame",        "frame_equip",   "tab_on",     "tab_off"}) {
        const std::optional<SpriteAtlas::Size> size = ProceduralIcons::SizeOf(name);
        ASSERT_TRUE(size) << name;
        Bitmap out;
        ASSERT_TRUE(ProceduralIcons::Paint(name, out)) << name;
        EXPECT_EQ(out.width, size->width) << name;
        EXPECT_EQ(out.height, size->height) << name;
    }
    // Both functions must refuse the same names, so that no space is reserved for an icon that
    // cannot be painted.
    for (const char* unknown : {"", "coins", "gun_1x"}) {
        EXPECT_FALSE(ProceduralIcons::SizeOf(unknown)) << unknown;
        Bitmap out;
        EXPECT_FALSE(ProceduralIcons::Paint(unknown, out)) << unknown;
    }
}

TEST(ProceduralIconAtlas, PaintsEverySymbolAndAddedCatalogues) {
    SpriteAtlas& atlas = ProceduralIcons::Atlas();
    for (const char* name : {"coin", "energy", "phone", "lock", "advertisement", "tick", "star"}) {
        auto sprite = atlas.GetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        // Counts pixels that are more than half opaque, so an icon left blank or nearly so fails.
        // The sprite's rectangle offsets the coordinates because they address the whole texture.
        int inked = 0;
        const Rect& r = sprite->rect();
        for (int y = 0; y < static_cast<int>(r.height); ++y)
            for (int x = 0; x < static_cast<int>(r.width); ++x)
                if (sprite->texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a > 128)
                    ++inked;
        EXPECT_GT(inked, 500) << name;
    }
    // Repeated lookups return the same sprite object, not a new one per call.
    EXPECT_EQ(atlas.GetSprite("star"), atlas.GetSprite("star"));
    // Must come before AddCatalogue. It also shows that a failed lookup is not remembered: the
    // same name is found once a catalogue offers it.
    EXPECT_EQ(atlas.GetSprite("square_1"), nullptr);
    ProceduralIcons::AddCatalogue([](std::string_view name) { return name == "square_1"; },
                                  [](std::string_view name, Bitmap& out) {
                                      // The painter answers for itself and returns false for a
                                      // name it does not draw, in agreement with the predicate
                                      // above.
                                      if (name != "square_1")
                                          return false;
                                      IconPainter(out).Rect(0, 0, 128, 128, Color::white());
                                      return true;
                                  });
    EXPECT_NE(atlas.GetSprite("square_1"), nullptr);
    for (const char* bad : {"rocket", ""}) EXPECT_EQ(atlas.GetSprite(bad), nullptr) << bad;
}

}  // namespace
}  // namespace engine::test
