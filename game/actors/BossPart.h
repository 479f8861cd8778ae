#pragma once
// What the boss's body and its guns share: a health with its bar, and a damage entry that takes only
// the damage and the hit point. Shots come to Hurt; blasts (grenades, gas) leave the boss alone.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/Hurtable.h"
#include "game/foundation/MonoBase.h"

class BossHealthCanvas;

class BossPart : public MonoBase, public Hurtable {
public:
    int Health = 0;
    engine::Ref<BossHealthCanvas> BossHealth;

    bool IsDeath() const override { return _isDeath; }
    int CurrentHealth() const { return _currentHealth; }

    // A hit of the player's bullet or blast.
    virtual void Hurt(int damage, engine::Vector3 point) = 0;
    void HurtByShot(int damage, engine::Vector3 point, GameEnum::HurtType, GameEnum::ShootKillType) override {
        Hurt(damage, point);
    }
    void HurtByBlast(int, engine::Vector3, GameEnum::HurtType, engine::Vector3) override {}
    engine::Vector3 BlastPoint() const override { return transform()->position(); }

protected:
    // Full health; called at Start.
    void FillHealth() { _currentHealth = Health; }
    // A spark at `point`, the damage off the health and the bar's new ratio. True on the killing hit,
    // which sets IsDeath and hides the bar.
    bool TakeHit(int damage, engine::Vector3 point);

    bool _isDeath = false;

private:
    int _currentHealth = 0;
};
