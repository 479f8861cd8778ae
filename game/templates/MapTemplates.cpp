/*
 * Builds the menu's three map popups on one canvas: the Rescue map with its boss portraits, and
 * two wave maps that share a template. All use the same stop layout and hand their slots to the
 * popup script in level order, so list index 0 is level 1. The builders only create and connect;
 * which parts are shown is left to the popup scripts, which get references to the hidden ones. The
 * PLAY buttons keep no pointer to their popup and ask for the existing one on each click.
 */
#include "game/templates/MapTemplates.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/models/MissionModels.h"
#include "game/templates/SceneKit.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/PopupGiantMap.h"
#include "game/ui/PopupMap.h"
#include "game/ui/PopupMatrixMap.h"

namespace MapTemplates {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ProceduralIcons;
using engine::Transform;
using engine::Vector2;
using SceneKit::Button;
using SceneKit::Icon;
using SceneKit::Text;
using SceneKit::Palette::Muted;
using SceneKit::Palette::Track;

// Tied to the two rows of five in Stop: an eleventh stop (index 10) would get column 0 of the
// lower row and land on the sixth.
constexpr int SlotsPerMap = 10;
constexpr float SlotSize = 130;

// Ten stops of a track in two rows of five, numbered from 1.
Vector2 Stop(int index) {
    // The index counts from 0. Index 0 gives (-330, 90), index 4 gives (330, 90) and index 7 gives
    // (0, -90). With stops 130 wide, a step of 165 leaves 35 between them.
    return {static_cast<float>(index % 5 - 2) * 165.0f, index < 5 ? 90.0f : -90.0f};
}

// A round stop with its number and its mark (hidden).
GameObject* Station(Transform* parent, int level, const char* mark) {
    // Names and printed numbers count from 1 while Stop counts from 0, hence the level - 1.
    GameObject* slot = SceneKit::Panel(parent, "LevelSlot_" + std::to_string(level), Stop(level - 1),
                                       {SlotSize, SlotSize}, {0, 0, 0, 0});
    auto* back = slot->AddComponent<engine::Image>();
    back->SetSprite(ProceduralIcons::Get("circle"));
    back->SetColor(Track);
    back->SetRaycastTarget(false);
    Text(slot->transform(), "TxtLevel", std::to_string(level), {0, 0}, {SlotSize, SlotSize}, 52)
        ->SetFontStyle(engine::FontStyle::Bold);
    // Callers fetch this object by the name "Mark" to give it to their slot script, so the name
    // has to stay the same here and there.
    GameObject* markIcon = Icon(slot->transform(), "Mark", mark, {42, -42}, 64);
    markIcon->SetActive(false);
    return slot;
}

void BuildRescueMap(Transform& canvas) {
    // The mission's name is the title, written when the map opens.
    auto* map = SceneKit::PopupFrame<PopupMap>(canvas, "PopupMap", {1400, 860}, "");
    Transform* body = map->PopupBase->PanelMain;
    map->TxtMission = Text(body, "TxtMission", "MISSION 1", {0, 350}, {900, 100}, 72);
    map->TxtMission->SetFontStyle(engine::FontStyle::Bold);
    map->TxtDescription = Text(body, "TxtDescription", "", {0, 265}, {1250, 70}, 36);
    map->TxtDescription->SetColor(Muted);
    GameObject* bosses = SceneKit::Panel(body, "Bosses", {-470, -10}, {340, 340}, {0, 0, 0, 0.3f});
    // The portraits lie on top of each other in one frame, all hidden. Position in BossList,
    // object name and sprite name share the mission's index, so entry 2 shows "boss_2".
    for (int mission = 0; mission < static_cast<int>(MissionModels::MissionList().size()); ++mission) {
        GameObject* boss = Icon(bosses->transform(), "Boss_" + std::to_string(mission),
                                "boss_" + std::to_string(mission), {0, 0}, 300);
        boss->SetActive(false);
        map->BossList.emplace_back(boss);
    }
    GameObject* levels = SceneKit::Panel(body, "Levels", {190, -10}, {850, 360}, {0, 0, 0, 0});
    for (int level = 1; level <= SlotsPerMap; ++level) {
        // The last map of a mission is its boss fight: its stop carries the boss's mark for good.
        const bool boss = level == SlotsPerMap;
        GameObject* station = Station(levels->transform(), level, boss ? "boss_mark" : "tick");
        auto* slot = station->AddComponent<LevelSlot>();
        slot->IsBoss = boss;
        // TickIcon receives the mark whichever sprite it carries; IsBoss tells the slot that level
        // 10 holds a boss mark and not a tick.
        slot->TickIcon = station->transform()->Find("Mark")->gameObject();
        map->LevelSlotList.emplace_back(slot);
    }
    Button(body, "ButtonPlay", "PLAY", {0, -330}, {420, 120}, [] {
        if (PopupMap* popup = PopupMap::Existing())
            popup->OnClickPlay();
    });
}

// Map must offer PopupBase, PanelRequire, TxtWave, LevelSlotList, PanelLevel, ButtonPlay, Existing
// and OnClickPlay; Slot must offer Icon. The lock notice and the track occupy the same middle area
// of the dialog, so both start hidden, as does PLAY, and the popup script holds references to
// switch them.
template <class Map, class Slot>
void BuildWaveMap(Transform& canvas, const std::string& name, const std::string& title,
                  const std::string& requirement, const char* entryIcon) {
    auto* map = SceneKit::PopupFrame<Map>(canvas, name, {1200, 820}, title);
    Transform* body = map->PopupBase->PanelMain;

    GameObject* require = SceneKit::Panel(body, "PanelRequire", {0, 0}, {1000, 400}, {0, 0, 0, 0});
    Icon(require->transform(), "Lock", "lock", {0, 70}, 170);
    Text(require->transform(), "TxtRequire", requirement, {0, -90}, {1000, 70}, 42);
    require->SetActive(false);
    map->PanelRequire = require;

    GameObject* track = SceneKit::Panel(body, "PanelLevel", {0, -10}, {1000, 460}, {0, 0, 0, 0});
    map->TxtWave = Text(track->transform(), "TxtWave", "WAVE 1/10", {0, 200}, {600, 70}, 48);
    for (int level = 1; level <= SlotsPerMap; ++level) {
        GameObject* station = Station(track->transform(), level, "tick");
        // Lowers both rows by 20 to clear the wave caption. The caption's box ends at 165 and the
        // upper stops now reach 135, where they would otherwise reach 155.
        station->transform()->SetLocalPosition(station->transform()->localPosition() +
                                               engine::Vector3{0, -20, 0});
        auto* slot = station->AddComponent<Slot>();
        slot->Icon = station->transform()->Find("Mark")->gameObject();
        map->LevelSlotList.emplace_back(slot);
    }
    track->SetActive(false);
    map->PanelLevel = track;

    GameObject* play = Button(body, "ButtonPlay", "PLAY", {0, -320}, {420, 120}, [] {
        if (Map* popup = Map::Existing())
            popup->OnClickPlay();
    });
    // What one start takes: a wave costs one when it is won.
    Icon(play->transform(), "Cost", entryIcon, {150, 0}, 70);
    // Moves the caption left to make room for the cost icon, which covers x 115 to 185 of the
    // button's right half. The lookup relies on the button's caption object being named "Text".
    play->transform()->Find("Text")->SetLocalPosition({-30, 0, 0});
    play->SetActive(false);
    map->ButtonPlay = play;
}

}  // namespace

// The requirement sentences are display text; no level is checked here. A change to the unlocking
// levels has to be repeated in these strings by hand.
void Build(Transform& canvas) {
    BuildRescueMap(canvas);
    BuildWaveMap<PopupGiantMap, GiantLevelSlot>(canvas, "PopupGiantMap", "GIANT WAVES",
                                                "Complete Rescue level 10 to face the giants.", "energy");
    BuildWaveMap<PopupMatrixMap, MatrixLevelSlot>(canvas, "PopupMatrixMap", "MATRIX WAVES",
                                                  "Complete Rescue level 20 to enter the Matrix.", "phone");
}

}  // namespace MapTemplates
