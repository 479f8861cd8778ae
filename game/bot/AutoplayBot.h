#pragma once
// The autoplay bot: a pair of hands on the player's own controls. Each frame, in the input phase
// (where touches and the mouse arrive), it picks among the enemies in sight the armed one whose aiming
// dial is fullest (an armed enemy not yet aiming is left for his stop), or else the one nearest to reaching
// the girl (in a giant level, nearest to a car still holding its hostage; in a hostage or kill-all level,
// only once within reach of the girl, the view resting on her meanwhile; in an ace level the view rests
// on the next captive between stops), turns the look toward where that
// enemy will be when a bullet gets there, and holds the fire area while the view covers it. In Giant play it
// aims through the scope and lifts the finger for each shot; it throws a grenade into a crowd. In a boss
// fight it shoots the boss's guns off first, the one whose dial is fullest first, then the body. A lower
// accuracy adds a wandering aim error.
//
// It reads only what a player sees (the enemies, their motion, their dials, the view) and acts only through
// the handlers that touches, clicks and the mouse reach: the look control's mouse input, PlayerTouchToFire,
// ButtonAiming and ButtonGrenade.
#include <random>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class BossController;
class EnemyBase;
class Character;

namespace engine {
class Collider;
}

class AutoplayBot final : public engine::FrameHooks {
public:
    // A quick mouse hand: the most the view is turned in a second, in degrees. The hand works by the
    // real second, so it aims and shoots the same at any frame rate and through a slow-motion moment.
    static constexpr float MaxTurnPerSecond = 90.0f;

    // One of the game's frame services (GameSetup lists it); idle until switched on.
    static AutoplayBot& Instance();

    void SetActive(bool on, float accuracy = 1.0f);
    bool active() const { return _on; }
    float accuracy() const { return _accuracy; }
    EnemyBase* target() const { return _target.Get(); }

    void OnInput() override;
    void OnReset() override;

private:
    AutoplayBot();
    struct Track {
        int id = 0;  // the enemy's instance id
        engine::Vector3 position;
        engine::Vector3 velocity;
        double time = 0;
    };
    struct Aim {
        engine::Vector3 point;
        float radius = 0.3f;
    };
    struct Candidate {
        EnemyBase* enemy = nullptr;
        float score = 0;
        engine::Vector3 aim;
    };

    void Play(Character& player);
    // The boss fight, while a boss is in the level: whether it took the frame.
    bool PlayBoss(Character& player, const engine::Transform& eye);
    // The part to shoot: a working gun by fullest dial, then the body.
    engine::Collider* BossPart(BossController& boss);
    void LetGo();
    // The enemy to shoot (in sight) or, with none in sight, the one to look toward.
    EnemyBase* PickTarget(const engine::Transform& eye, bool& inSight);
    bool InSight(const engine::Vector3& eye, const EnemyBase& enemy, const engine::Vector3& point) const;
    static Aim AimOf(const EnemyBase& enemy, float distance);
    void TrackEnemies();
    const Track* FindTrack(int id) const;
    engine::Vector3 WithError(const engine::Vector3& direction);
    void Turn(engine::Vector2 turn);
    // With no zombie close to her, the view rests on the girl (on an ace level, the next captive).
    void LookAtGirl(const engine::Transform& eye);
    void HoldFire(bool hold);
    void ShootThroughScope(Character& player, bool onTarget);
    void MaybeThrowGrenade(const EnemyBase& target, float distance);

    bool _on = false;
    float _accuracy = 1.0f;
    bool _holdingFire = false;
    double _nextGrenadeTime = 0;
    double _nextErrorTime = 0;
    engine::Vector3 _errorAxis{1, 0, 0};
    float _errorDegrees = 0;
    engine::Ref<EnemyBase> _target;
    engine::Ref<engine::Collider> _bossPart;
    Track _bossTrack;
    engine::Ref<Character> _player;
    // The enemies alive at the last frame, by instance id; the next frame's list is built beside it.
    std::vector<Track> _tracks;
    std::vector<Track> _nextTracks;
    // PickTarget's lists, kept from frame to frame rather than made anew.
    std::vector<engine::Vector3> _goals;
    std::vector<Candidate> _candidates;
    std::vector<const Candidate*> _order;
    std::mt19937 _rng{0x5eed};
};
