/*
 * Lays out one slot per girl and lights the marker inside it as the level reports stages. Show
 * configures the row before it subscribes StageComplete to the level, so stages are marked on
 * slots already laid out. Slot and marker are switched separately, the marker being found through
 * its Ref and the slot as its parent.
 */
#include "game/ui/AceMode.h"

#include <algorithm>

#include "game/actors/LevelAce.h"

namespace {

engine::GameObject* SlotOf(const engine::Ref<engine::GameObject>& marker) {
    engine::GameObject* g = marker.Get();
    engine::Transform* parent = g ? g->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void AceMode::Show() {
    PanelMode::Show();
    Config();
    if (LevelAce* level = LevelAce::Existing()) {
        level->StageCallback += [self = engine::Ref<AceMode>(this)](int count) {
            if (self)
                self->StageComplete(count);
        };
    }
}

void AceMode::Config() {
    for (const auto& marker : StageList)
        if (engine::GameObject* slot = SlotOf(marker))
            slot->SetActive(false);
    const LevelAce* level = LevelAce::Existing();
    const size_t girls = level ? level->GirlList.size() : 0;
    for (size_t i = 0; i < std::min(girls, StageList.size()); ++i)
        if (engine::GameObject* slot = SlotOf(StageList[i]))
            slot->SetActive(true);
}

void AceMode::StageComplete(int count) {
    // Keeps the loop inside the list: with three markers, a count of 5 marks three and -1 marks
    // none.
    const size_t n = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(StageList.size())));
    for (size_t i = 0; i < n; ++i)
        if (engine::GameObject* marker = StageList[i].Get())
            marker->SetActive(true);
}

int AceMode::StageCount() const {
    int done = 0;
    // A marker left on inside a hidden slot does not count.
    for (const auto& marker : StageList)
        if (const engine::GameObject* g = marker.Get(); g && g->activeInHierarchy())
            ++done;
    return done;
}
