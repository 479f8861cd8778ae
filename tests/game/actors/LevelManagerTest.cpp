// The level manager's first frame in the game scene.
#include <string>

#include "engine/spline/SplineFollower.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/scenes/LevelTemplates.h"
#include "tests/game/support/FlowTest.h"

namespace {

// Opens the game scene twice, once at a level that shows no mode panel and once at one that does,
// and checks after a single frame that the helicopter follows the level's own path and that just
// the expected panel is active. The progress value is set before each opening.
class LevelManagerTest : public FlowTest {};

TEST_F(LevelManagerTest, FirstFrameHandsTheHelicopterItsPathAndOpensTheModePanel) {
    LevelTemplates::RegisterFolder(LevelsFolder());
    struct Case {
        int Level;
        const char* Panel;  // the mode panel that opens, or none
    };
    for (const Case c : {Case{1, nullptr}, Case{4, "Canvas/PanelKillAll"}}) {
        Progress().MaxLevelRescue = c.Level;
        OpenGameScene();
        Frames(1);
        LevelManager* level = LevelManager::Existing();
        ASSERT_NE(level, nullptr) << c.Level;
        HellicopterController* helicopter = GameManager::Helicopter.Get();
        ASSERT_NE(helicopter, nullptr);
        EXPECT_EQ(helicopter->Follow->path(), level->HelicopterPath.Get()) << c.Level;
        for (const char* panel :
             {"Canvas/PanelKillAll", "Canvas/PanelAce", "Canvas/PanelBoss", "Canvas/PanelGiant"}) {
            // A null Panel makes this false for each name, so level 1 expects all four panels
            // closed, while level 4 expects PanelKillAll alone to be open.
            const bool open = c.Panel && std::string(panel) == c.Panel;
            EXPECT_EQ(Find(panel)->activeSelf(), open) << c.Level << " " << panel;
        }
        // The helicopter flies the path from its start.
        Seconds(1.0f);
        EXPECT_GT(helicopter->Follow->distance(), 0.0f);
    }
}

}  // namespace
