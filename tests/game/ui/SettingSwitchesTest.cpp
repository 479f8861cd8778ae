// The aim side of the fire controls and the blood and vibration switches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "game/models/GameSave.h"
#include "game/player/SettingAim_UI.h"
#include "game/sound/SoundManager.h"
#include "game/ui/GameManager.h"
#include "game/ui/PanelAim_UI.h"
#include "game/ui/SettingBlood_UI.h"
#include "game/ui/SettingVibration_UI.h"
#include "tests/game/ui/UiTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class SettingSwitchesTest : public UiTest {
protected:
    // Returns the component rather than its object; the tests go back through gameObject() to put
    // the panel script on the same object.
    static RectTransform* Rect(const char* name) {
        return GameObject::Create(name)->AddComponent<RectTransform>();
    }
};

// One stored side and the layout it must give. The single anchor value is checked against
// anchorMin, anchorMax and pivot alike, while lookMin and lookMax are the two opposite corners of
// the look area as fractions of its parent.
struct AimCase {
    const char* name;
    bool left;
    Vector2 anchor;
    Vector2 position;
    Vector2 lookMin;
    Vector2 lookMax;
};

class PanelAimTest : public SettingSwitchesTest, public testing::WithParamInterface<AimCase> {};

TEST_P(PanelAimTest, TheStoredSidePlacesTheFireControlsOnItsFirstFrameAndTheLookAreaOnTheOther) {
    const AimCase& c = GetParam();
    // The side is stored before the component exists, so the placement on the first frame has to
    // come from the store and not from a later click.
    c.left ? GameSave::AimLeft() : GameSave::AimRight();
    RectTransform* panel = Rect("PanelAim");
    RectTransform* look = Rect("LookArea");
    auto* aim = panel->gameObject()->AddComponent<PanelAim_UI>();
    aim->Panel = panel;
    aim->LookArea = look;
    Frames(1);
    EXPECT_EQ(aim->IsLeft(), c.left);
    EXPECT_EQ(panel->anchorMin(), c.anchor);
    EXPECT_EQ(panel->anchorMax(), c.anchor);
    EXPECT_EQ(panel->pivot(), c.anchor) << "measured from the panel's own edge, so it stays on screen";
    EXPECT_EQ(panel->anchoredPosition(), c.position);
    EXPECT_EQ(look->anchorMin(), c.lookMin);
    EXPECT_EQ(look->anchorMax(), c.lookMax);
}

// The rows mirror each other: anchor x goes from 0 to 1, the offset from 70 to -70, and the look
// area from 0.45..1 to 0..0.55. Either way the look area takes 55% of the width and leaves the
// remaining 45% on the side of the controls.
INSTANTIATE_TEST_SUITE_P(Sides, PanelAimTest,
                         testing::Values(AimCase{"Left", true, {0, 0.5f}, {70, 0}, {0.45f, 0}, {1, 1}},
                                         AimCase{"Right", false, {1, 0.5f}, {-70, 0}, {0, 0}, {0.55f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingSwitchesTest, ThePauseAimChoiceMovesTheFireControlsAtOnce) {
    GameSave::AimLeft();
    RectTransform* panel = Rect("PanelAim");
    auto* aim = panel->gameObject()->AddComponent<PanelAim_UI>();
    // LookArea stays unset here, so the panel must also place itself without one.
    aim->Panel = panel;
    auto* chooser = GameObject::Create("Aim")->AddComponent<SettingAim_UI>();
    Frames(1);
    ASSERT_TRUE(aim->IsLeft());
    // No frame runs between a click and its checks: the click itself has to write the store and
    // move the panel.
    chooser->OnClickRight();
    EXPECT_FALSE(aim->IsLeft());
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{-70, 0}));
    EXPECT_FALSE(GameSave::IsAimLeft());
    chooser->OnClickLeft();
    EXPECT_TRUE(aim->IsLeft());
    EXPECT_EQ(panel->anchorMin(), (Vector2{0, 0.5f}));
}

TEST_F(SettingSwitchesTest, BloodAndVibrationSwitchesToggleTheStoreTheFlagAndTheIcon) {
    // Both settings start on, because the first pass of the loop below expects a click to turn
    // them off.
    GameSave::BloodOn();
    SoundManager::VibrationOn();
    auto* blood = GameObject::Create("ButtonBlood")->AddComponent<SettingBlood_UI>();
    blood->Icon = blood->gameObject()->AddComponent<engine::Image>();
    blood->BloodOn = engine::ProceduralIcons::Get("blood_on");
    blood->BloodOff = engine::ProceduralIcons::Get("blood_off");
    auto* vibration = GameObject::Create("ButtonVibration")->AddComponent<SettingVibration_UI>();
    vibration->Icon = vibration->gameObject()->AddComponent<engine::Image>();
    vibration->VibrationOn = engine::ProceduralIcons::Get("vibration_on");
    vibration->VibrationOff = engine::ProceduralIcons::Get("vibration_off");
    // Show draws the icon from the stored setting. No frame runs in this test, so both icons
    // depend on these direct calls.
    blood->Show();
    vibration->Show();
    EXPECT_EQ(blood->Icon->sprite(), blood->BloodOn);
    EXPECT_EQ(vibration->Icon->sprite(), vibration->VibrationOn);

    // The first click must give off and the second on, which shows that a click flips the current
    // value instead of setting a fixed one. Blood is checked in two places, the save and the
    // GameManager flag, and these must agree after every click.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        blood->OnClick();
        vibration->OnClick();
        EXPECT_EQ(GameSave::IsBloodOn(), on);
        EXPECT_EQ(GameManager::IsBlood, on);
        EXPECT_EQ(blood->Icon->sprite(), on ? blood->BloodOn : blood->BloodOff);
        EXPECT_EQ(SoundManager::IsVibrationOn(), on);
        EXPECT_EQ(vibration->Icon->sprite(), on ? vibration->VibrationOn : vibration->VibrationOff);
    }
}

}  // namespace
