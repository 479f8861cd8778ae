// The game's item icons, found through the engine's atlas once the game has added them.
#include "game/ui/ItemIcons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/ProceduralIcons.h"

namespace {

TEST(ItemIcons, EveryFamilyPaintsDistinctVariantsThroughTheAtlas) {
    ItemIcons::Register();
    engine::SpriteAtlas& atlas = engine::ProceduralIcons::Atlas();
    for (const char* name :
         {"gun_0", "gun_7", "scope_1", "grip_2", "helicopter_3", "outfit_1", "boss_0", "rays"}) {
        auto sprite = atlas.GetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        int inked = 0;
        const engine::Rect& r = sprite->rect();
        for (int y = 0; y < static_cast<int>(r.height); ++y)
            for (int x = 0; x < static_cast<int>(r.width); ++x)
                if (sprite->texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a > 128)
                    ++inked;
        EXPECT_GT(inked, 500) << name;
    }
    EXPECT_EQ(atlas.GetSprite("gun_3"), atlas.GetSprite("gun_3"));
    engine::Bitmap a(engine::ProceduralIcons::IconSize, engine::ProceduralIcons::IconSize), b = a;
    ASSERT_TRUE(ItemIcons::Paint("helicopter_0", a));
    ASSERT_TRUE(ItemIcons::Paint("helicopter_1", b));
    EXPECT_NE(a.pixels, b.pixels);
    for (const char* bad : {"gun_", "gun_x", "gun_-1", "rocket", ""})
        EXPECT_EQ(atlas.GetSprite(bad), nullptr) << bad;
}

// The share of inked pixels two icons have in common, of those either has.
float Overlap(const char* a, const char* b) {
    engine::Bitmap x(engine::ProceduralIcons::IconSize, engine::ProceduralIcons::IconSize), y = x;
    EXPECT_TRUE(ItemIcons::Paint(a, x));
    EXPECT_TRUE(ItemIcons::Paint(b, y));
    int both = 0, either = 0;
    for (size_t i = 0; i < x.pixels.size(); ++i) {
        const bool p = x.pixels[i].a > 128, q = y.pixels[i].a > 128;
        both += p && q;
        either += p || q;
    }
    return either ? static_cast<float>(both) / static_cast<float>(either) : 0;
}

TEST(ItemIcons, AGunIsDrawnAsItsWeaponTypeWhateverItsPlaceInTheCatalogue) {
    // G18 (1) and USP (3) are handguns; M4A1 (0) and M14 (2) rifles; M1014 (4) a shotgun; MP5 (8) a
    // submachine gun; RL350 (13) a launcher.
    EXPECT_GT(Overlap("gun_1", "gun_3"), 0.85f);
    EXPECT_GT(Overlap("gun_0", "gun_2"), 0.85f);
    for (const char* other : {"gun_0", "gun_4", "gun_8", "gun_13"})
        EXPECT_LT(Overlap("gun_1", other), 0.6f) << other;
    EXPECT_LT(Overlap("gun_0", "gun_13"), 0.6f);
}

TEST(ItemIcons, EachHelicopterWearsItsOwnPaintScheme) {
    // Same outline, different paint: the average colour of the body tells them apart.
    auto average = [](int id) {
        engine::Bitmap b(engine::ProceduralIcons::IconSize, engine::ProceduralIcons::IconSize);
        EXPECT_TRUE(ItemIcons::Paint("helicopter_" + std::to_string(id), b));
        float r = 0, g = 0, bl = 0;
        int n = 0;
        for (const auto& p : b.pixels)
            if (p.a > 200) {
                r += p.r;
                g += p.g;
                bl += p.b;
                ++n;
            }
        return engine::Vector3{r / n, g / n, bl / n};
    };
    EXPECT_GT(Overlap("helicopter_0", "helicopter_5"), 0.9f);
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b)
            EXPECT_GT((average(a) - average(b)).Magnitude(), 12.0f) << a << " and " << b;
}

}  // namespace
