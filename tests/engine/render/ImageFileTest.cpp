// PNG files and sprite atlases.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Png.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(PngFile, RoundTripsPixelsBottomUp) {
    const int w = 37, h = 19;
    std::vector<Color32> px(w * h);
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
    std::ofstream(path) << "not a png at all";
    EXPECT_FALSE(Png::Read(path, w, h, px));
    std::remove(path.c_str());
    EXPECT_FALSE(Png::Write(TempPath("rf_png_empty.png"), 0, 0, px));
}

TEST(SpriteAtlasPacking, PacksManySpritesAcrossPagesWithoutOverlap) {
    SpriteAtlas atlas("Test", 256);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 30; ++i) {
        Bitmap b(40 + i % 3 * 10, 40);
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
    Bitmap huge(300, 10);
    EXPECT_EQ(atlas.Add("huge", huge), nullptr);
    EXPECT_EQ(atlas.GetSprite("absent"), nullptr);
}

}  // namespace
}  // namespace engine
