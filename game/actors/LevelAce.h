#pragma once
// The ace level's script: the helicopter stops at each captive girl in turn (GirlList order). When it
// reaches a girl's stage her group starts aiming, or, with no one left in it, the helicopter flies on
// at once; the stage is marked on the ace panel either way. Each girl freed (her group dead, or
// reached with an empty group) lets the helicopter fly on; the last one wins the level. Each girl
// counts once, however she was freed. After Lose nothing a girl does counts.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class GirlAce;

class LevelAce : public SingletonGame<LevelAce> {
public:
    std::vector<engine::Ref<GirlAce>> GirlList;
    // Raised with the number of stages reached so far as the helicopter reaches each girl.
    engine::Event<int> StageCallback;

    void Start() override;

    // The helicopter has reached the stage of girl `index` (0-based); the level's path triggers call it.
    void EnemyGroupActive(int index);
    // A shooter fired: the player stops firing, and no later group clearing moves the level on.
    void Lose();

    int IndexSuccess() const { return _indexSuccess; }
    bool IsLose() const { return _isLose; }

private:
    // The next-girl step, for girl `index`.
    void NextGirl(size_t index);

    std::vector<bool> _freed;
    int _indexSuccess = 0;
    bool _isLose = false;
};
