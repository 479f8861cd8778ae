// The game's item icons, found through the engine's atlas once the game has added them.
#include "game/ui/ItemIcons.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/ProceduralIcons.h"

namespace {

TEST(ItemIcons, EveryFamilyPaintsDistinctVariantsThroughTheAtlas) {
    ItemIcons::Register();
    engine::SpriteAtlas& atlas = engine::ProceduralIcons::Atlas();
    for (const char* name : {"gun_0", "gun_7", "scope_1", "grip_2", "helicopter_3", "outfit_1"}) {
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

}  // namespace
