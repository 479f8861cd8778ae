// PNG files and sprite atlases.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/render/Png.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// Checks that pictures come back with the pixels that went in, first through PNG files and then
// through sprite atlases. The PNG tests work on files in the system's temporary directory, named
// by this helper. The atlas tests give sprites recognisable colours and read them back through
// each sprite's rect, or compare whole pages of an atlas painted at once with one that paints
// late.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(PngFile, RoundTripsPixelsBottomUp) {
    // Unequal, odd sides make a swap of width and height or a slip in row length show up in the
    // comparison.
    const int w = 37, h = 19;
    std::vector<Color32> px(w * h);
    // Each channel follows its own pattern, alpha included, so mixed-up channels or rows cannot
    // compare equal. Values past 255 wrap in the cast: at (36, 18) blue is 54 * 5 = 270, stored as
    // 14.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * w + x] = Color32(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13),
                                    static_cast<uint8_t>((x ^ y) * 5), static_cast<uint8_t>(255 - x));
    std::string path = TempPath("rf_png_roundtrip.png");
    ASSERT_TRUE(Png::Write(path, w, h, px));
    int rw = 0, rh = 0;
    std::vector<Color32> back;
    ASSERT_TRUE(Png::Read(path, rw, rh, back));
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(back, px);
    std::remove(path.c_str());
}

TEST(PngFile, RejectsWhatItCannotRead) {
    int w, h;
    std::vector<Color32> px;
    EXPECT_FALSE(Png::Read(TempPath("rf_png_missing.png"), w, h, px));
    std::string path = TempPath("rf_png_garbage.png");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(path) << "not a png at all";
    EXPECT_FALSE(Png::Read(path, w, h, px));
    std::remove(path.c_str());
    EXPECT_FALSE(Png::Write(TempPath("rf_png_empty.png"), 0, 0, px));
}

TEST(SpriteAtlasPacking, PacksManySpritesAcrossPagesWithoutOverlap) {
    SpriteAtlas atlas("Test", 256);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 30; ++i) {
        // Widths cycle through 40, 50 and 60, so the thirty sprites cover 60,000 of a page's
        // 65,536 pixels. The second page expected below therefore comes from space lost to padding
        // and fit, not from area alone.
        Bitmap b(40 + i % 3 * 10, 40);
        // Red holds the sprite's number, so a sprite painted over another's centre shows up there
        // as the wrong number.
        for (auto& p : b.pixels) p = Color32(static_cast<uint8_t>(i), 0, 0, 255);
        sprites.push_back(atlas.Add("s" + std::to_string(i), b));
        ASSERT_NE(sprites.back(), nullptr);
    }
    EXPECT_GT(atlas.pages().size(), 1u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Rect& r = sprites[i]->rect();
        // Every sprite's own pixels are where its rect says.
        EXPECT_EQ(sprites[i]
                      ->texture()
                      ->GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2))
                      .r,
                  i);
    }
    // At 300 pixels wide this cannot fit a 256 page, and a new page would not help, so Add returns
    // null.
    Bitmap huge(300, 10);
    EXPECT_EQ(atlas.Add("huge", huge), nullptr);
    EXPECT_EQ(atlas.GetSprite("absent"), nullptr);
}

// With a sizer the atlas places a sprite without painting it; the page paints when its pixels are
// first needed, and holds then what an atlas painting at once holds, padding included.
TEST(SpriteAtlasPacking, ASizedPainterPaintsOnlyWhenThePixelsAreRead) {
    int painted = 0;
    auto paint = [&painted](std::string_view name, Bitmap& out) {
        if (name.size() != 1)
            return false;
        ++painted;
        out = Bitmap(10 + (name[0] - 'a') * 7, 24);
        for (int i = 0; i < static_cast<int>(out.pixels.size()); ++i)
            out.pixels[static_cast<size_t>(i)] =
                Color32(static_cast<uint8_t>(name[0]), static_cast<uint8_t>(i), 9, 255);
        return true;
    };
    // The sizer has to agree with the painter on both the size and the names it refuses, since the
    // atlas reserves the room from this answer before the painter has run. Here "a" is 10 by 24
    // and "e" is 38 by 24.
    auto size = [](std::string_view name) -> std::optional<SpriteAtlas::Size> {
        if (name.size() != 1)
            return std::nullopt;
        return SpriteAtlas::Size{10 + (name[0] - 'a') * 7, 24};
    };
    SpriteAtlas now("Now", 64), later("Later", 64);
    now.SetPainter(paint);
    later.SetPainter(paint, size);
    for (const char* name : {"a", "b", "c", "d", "e"}) ASSERT_NE(now.GetSprite(name), nullptr) << name;
    // Drops the paints the eager atlas has just made, so the count from here on belongs to the
    // deferred one.
    painted = 0;
    for (const char* name : {"a", "b", "c", "d", "e"}) ASSERT_NE(later.GetSprite(name), nullptr) << name;
    EXPECT_EQ(later.GetSprite("unknown"), nullptr);
    EXPECT_EQ(painted, 0);
    ASSERT_EQ(later.pages().size(), now.pages().size());
    ASSERT_GT(later.pages().size(), 1u);
    for (size_t p = 0; p < now.pages().size(); ++p) {
        EXPECT_TRUE(later.pages()[p]->deferred());
        // Reading the pixels is what runs the page's waiting paints, so the deferred flag is true
        // before this line and false after it. Once each page has been read the count is five, one
        // paint per sprite.
        EXPECT_EQ(later.pages()[p]->pixels(), now.pages()[p]->pixels()) << "page " << p;
        EXPECT_FALSE(later.pages()[p]->deferred());
    }
    EXPECT_EQ(painted, 5);
    // A sprite added by hand to a page with paints waiting lands over them, not under.
    Bitmap mark(2, 2);
    for (auto& px : mark.pixels) px = Color32(1, 2, 3, 255);
    // This sprite is placed but not yet painted when the mark is added. Its red channel holds the
    // letter's code, which the last check reads back to show that the paint still happened.
    auto late = later.GetSprite("f");
    ASSERT_NE(late, nullptr);
    auto added = later.Add("mark", mark);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(
        added->texture()->GetPixel(static_cast<int>(added->rect().x), static_cast<int>(added->rect().y)),
        Color32(1, 2, 3, 255));
    EXPECT_EQ(late->texture()->GetPixel(static_cast<int>(late->rect().x), static_cast<int>(late->rect().y)).r,
              'f');
}

}  // namespace
}  // namespace engine
