/*
 * Settles one attachment of each kind in a single pass of Awake, and the getters then hand out the
 * kept references. Scope and grip positions come from AttachmentRules, while muzzle, laser and
 * magazine use their own index or a random one. The default scope fills in whenever no listed
 * scope was obtained.
 */
#include "game/player/WeaponAttachmentManager.h"

#include "engine/core/Random.h"
#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "game/player/AttachmentRules.h"
#include "game/session/GameSession.h"

namespace {

// Shows element `index` of the list, hides the others, and returns it (null outside the list).
template <class T>
T* Select(const std::vector<engine::Ref<T>>& list, int index) {
    // Returns before touching any element, so an index such as the laser's default -1 leaves the
    // whole list as the template set it. An empty list ends here too.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[i])
            list[i]->gameObject()->SetActive(i == index);
    }
    return list[index].Get();
}

template <class T>
int RandomIndex(const std::vector<engine::Ref<T>>& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void WeaponAttachmentManager::Awake() {
    MonoBase::Awake();
    if (scopeIndexRandom)
        scopeIndex = engine::Random::Range(scopeIndexFirst, static_cast<int>(scopeArray.size()));

    const GameEnum::GameType type = GameSession::Current().GameType;
    if (type != GameEnum::GameType::Giant && gripIndexRandom)
        gripIndex = RandomIndex(gripArray);
    const AttachmentRules::Choice choice =
        AttachmentRules::ScopeAndGrip(type, WeaponModels::GetConfig(WeaponModels::GetData().EquipId),
                                      ScopeModels::GetData().EquipId, GripModels::GetData().EquipId);
    // A negative choice means no listed scope, which leaves the default one alone here.
    if (choice.scope >= 0) {
        scopeBehaviour = Select(scopeArray, choice.scope);
        if (scopeDefaultBehaviour)
            scopeDefaultBehaviour->gameObject()->SetActive(false);
    }
    if (choice.grip >= 0)
        gripBehaviour = Select(gripArray, choice.grip);

    // Also catches a choice beyond the list: position 7 of 5 selects null, and the default hidden
    // just above is set again by scopeDefaultShow. With that flag false the default is still the
    // equipped scope, only not shown.
    if (!scopeBehaviour) {
        scopeBehaviour = scopeDefaultBehaviour;
        if (scopeDefaultBehaviour)
            scopeDefaultBehaviour->gameObject()->SetActive(scopeDefaultShow);
    }

    if (muzzleIndexRandom)
        muzzleIndex = RandomIndex(muzzleArray);
    muzzleBehaviour = Select(muzzleArray, muzzleIndex);
    if (laserIndexRandom)
        laserIndex = RandomIndex(laserArray);
    laserBehaviour = Select(laserArray, laserIndex);
    if (magazineIndexRandom)
        magazineIndex = RandomIndex(magazineArray);
    magazineBehaviour = Select(magazineArray, magazineIndex);
}
