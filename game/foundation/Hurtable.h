#pragma once
// What the player's weapons can hurt, as they see it: an enemy's body, a boss gun, the boss. The
// player's bullets, rockets, grenades and gas reach the actors only through it, so the weapons need
// nothing of the actors they strike (the actors, in turn, aim at the player).
//
//   HurtByShot   a bullet's or a rocket's contact at `point`, with the shot's hurt and kill type
//   HurtByBlast  a grenade or a gas cloud centred at `centre`, striking the body at `point`
//   BlastPoint   where on the body a gas cloud strikes it
//   IsDeath      it is dead already: further hurt changes nothing
#include "engine/core/Math.h"
#include "game/foundation/GameEnum.h"

class Hurtable {
public:
    virtual void HurtByShot(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                            GameEnum::ShootKillType killType) = 0;
    virtual void HurtByBlast(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                             engine::Vector3 centre) = 0;
    virtual engine::Vector3 BlastPoint() const = 0;
    virtual bool IsDeath() const = 0;

protected:
    ~Hurtable() = default;
};
