// The city a level is built on, from its file.
#include "game/flow/CityLayout.h"
#include "tests/game/support/FlowTest.h"

namespace {

class CityLayoutTest : public FlowTest {};

TEST_F(CityLayoutTest, CityLayoutIsTheSameForTheSameFileAndFollowsItsSeed) {
    CityData city;
    city.Seed = 11;
    city.Columns = 4;
    city.Rows = 3;
    const CityLayout a(city), b(city);
    ASSERT_EQ(a.Buildings().size(), b.Buildings().size());
    for (size_t i = 0; i < a.Buildings().size(); ++i) {
        EXPECT_EQ(a.Buildings()[i].Center, b.Buildings()[i].Center);
        EXPECT_EQ(a.Buildings()[i].Size, b.Buildings()[i].Size);
    }
    city.Seed = 12;
    const CityLayout c(city);
    bool differs = c.Buildings().size() != a.Buildings().size();
    for (size_t i = 0; !differs && i < a.Buildings().size(); ++i)
        differs = a.Buildings()[i].Size != c.Buildings()[i].Size;
    EXPECT_TRUE(differs);
}

TEST_F(CityLayoutTest, BuildingsStayInsideTheirBlocksAndTheirHeightRange) {
    CityData city;
    city.Seed = 3;
    city.Columns = 2;
    city.Rows = 2;
    city.BlockSize = 30;
    city.StreetWidth = 10;
    city.MinHeight = 5;
    city.MaxHeight = 9;
    city.EmptyLotChance = 0;
    city.OpenBlocks = {{1, 1}};
    const CityLayout layout(city);
    EXPECT_EQ(layout.Buildings().size(), 3u * 4u);  // three blocks of four lots; the open block is empty
    auto [first, last] = layout.BlockRange(1, 1);
    EXPECT_EQ(first, last);
    EXPECT_EQ(layout.Max().x - layout.Min().x, 2 * 40 + 10);
    for (const CityBox& b : layout.Buildings()) {
        EXPECT_GE(b.Size.y, 5);
        EXPECT_LE(b.Size.y, 9);
        EXPECT_FLOAT_EQ(b.Center.y, b.Size.y / 2);  // standing on the ground
    }
    // Streets between and around the blocks are open; a building's middle is not.
    EXPECT_TRUE(layout.IsOpenGround(5, 5));
    EXPECT_TRUE(layout.IsOpenGround(45, 20));
    EXPECT_FALSE(layout.IsOpenGround(layout.Buildings()[0].Center.x, layout.Buildings()[0].Center.z));
    EXPECT_FALSE(layout.IsOpenGround(-1, 5));
    EXPECT_TRUE(layout.IsOpenGround(70, 70));  // inside the open block
}

}  // namespace
