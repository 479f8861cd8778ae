#include "game/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/BossWarningCanvas.h"
#include "game/actors/CarGiant.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/EnemyShootingProgressCanvas.h"
#include "game/actors/GirBase.h"
#include "game/actors/GirlAce.h"
#include "game/actors/LevelAce.h"
#include "game/actors/LevelGiant.h"
#include "game/actors/LevelManager.h"
#include "game/bot/BotAim.h"
#include "game/foundation/Tags.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/player/PlayerRotation.h"
#include "game/player/PlayerTouchToFire.h"
#include "game/player/Weapon.h"
#include "game/ui/GameManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Used when the gun in the hands does not say how fast its bullets fly.
constexpr float DefaultProjectileSpeed = 400.0f;
// A new target must be this much closer to the girl to take over from the one being shot.
constexpr float SwitchMargin = 2.5f;
// An aiming shooter's dial must be this much fuller to take over from the one being shot.
constexpr float DialSwitchMargin = 0.15f;
// The aim error wanders to a new offset this often (game time).
constexpr double ErrorPeriod = 0.4;
// A grenade goes into a crowd of at least this many around the target, this close together.
constexpr int CrowdSize = 5;
constexpr float CrowdRadius = 5.0f;
constexpr double GrenadeCooldown = 6.0;
// The share of the gap to the aim point closed in each sixtieth of a second; the share of a frame
// follows from its length.
constexpr float TurnSharePerTick = 0.3f;
// The weight of a new velocity measurement in each sixtieth of a second (real time), so one jolt of the
// crowd's avoidance does not throw the aim.
constexpr float VelocityWeightPerTick = 0.5f;
// Nearer than this the bot goes for the head.
constexpr float HeadShotRange = 15.0f;
// How far beyond the aimed-at body the view may be when the finger goes down.
constexpr float FireSlack = 1.5f;
// Another gun's dial must be this much fuller to take over from the gun being shot.
constexpr float DialMargin = 0.15f;
// A zombie farther than this from the girl is left to come closer: meanwhile the view rests on the
// girl, as a player guarding her would keep it, and the shots go where the danger is.
constexpr float GuardRange = 40.0f;

// The share of a gap that a step closing `perTick` of it each sixtieth of a second closes in `dt`
// seconds: the same total over a second at any frame rate.
float ShareOver(float perTick, float dt) {
    return 1.0f - std::pow(1.0f - perTick, std::max(0.0f, dt) * 60.0f);
}

engine::PointerEventData Finger() {
    engine::PointerEventData data;
    data.pointerId = 1;
    return data;
}

float ProjectileSpeed(const Character& player) {
    if (auto* weapon = dynamic_cast<const Weapon*>(player.EquippedWeapon()))
        if (weapon->projectileImpulse > 0.0f)
            return weapon->projectileImpulse;
    return DefaultProjectileSpeed;
}

// How full the aiming dial of an armed enemy is (0..1), or -1 for an enemy not taking aim.
float DialProgress(const EnemyShooterController* shooter) {
    const EnemyShootingProgressCanvas* dial = shooter ? shooter->EnemyWarning.Get() : nullptr;
    return dial && dial->IsActiveShoot() ? dial->Progress() : -1.0f;
}

bool Alive(const EnemyBase* enemy) {
    return enemy && enemy->gameObject()->activeInHierarchy() && !enemy->IsDeath();
}

// Where the enemies are headed: the girl, or in a giant level every car still holding its hostage.
void FindGoals(std::vector<Vector3>& goals) {
    goals.clear();
    if (const LevelGiant* giant = LevelGiant::Existing()) {
        for (const auto& ref : giant->CarList)
            if (const CarGiant* car = ref.Get(); car && !car->IsDeath())
                goals.push_back(car->transform()->position());
        if (!goals.empty())
            return;
    }
    const LevelManager* level = LevelManager::Existing();
    if (const GirBase* girl = level ? level->Girl() : nullptr)
        goals.push_back(girl->transform()->position());
}

// Where zombies run at a girl (hostage and kill-all levels), those still far from her are left to
// come closer.
bool Guarding() {
    const LevelManager* level = LevelManager::Existing();
    if (level == nullptr || level->Girl() == nullptr || LevelGiant::Existing() != nullptr)
        return false;
    return level->GameChildType == GameEnum::GameChildType::Hostage ||
           level->GameChildType == GameEnum::GameChildType::KillAll;
}

// Flat distance from `at` to the nearest goal.
float NearestGoal(const std::vector<Vector3>& goals, const Vector3& at) {
    float best = engine::Mathf::Infinity;
    for (const Vector3& goal : goals) {
        Vector3 d = at - goal;
        d.y = 0.0f;
        best = std::min(best, d.Magnitude());
    }
    return best;
}

}  // namespace

AutoplayBot& AutoplayBot::Instance() {
    static AutoplayBot* bot = new AutoplayBot();  // outlives the loop's teardown at exit
    return *bot;
}

AutoplayBot::AutoplayBot() = default;

void AutoplayBot::SetActive(bool on, float accuracy) {
    if (!on)
        LetGo();
    _on = on;
    _accuracy = engine::Mathf::Clamp01(accuracy);
}

void AutoplayBot::OnReset() {
    _holdingFire = false;
    _target.Reset();
    _bossPart.Reset();
    _player.Reset();
    _tracks.clear();
}

void AutoplayBot::OnInput() {
    if (!_on)
        return;
    Character* player = GameManager::Existing() ? GameManager::Player.Get() : nullptr;
    if (player != _player.Get()) {
        // A new game scene: forget the last level's enemies.
        _tracks.clear();
        _target.Reset();
        _holdingFire = false;
        _player = player;
    }
    if (!player || player->IsDeath() || GameManager::IsEndGame || engine::Time::timeScale() <= 0.0f) {
        LetGo();
        return;
    }
    Play(*player);
}

void AutoplayBot::LetGo() {
    if (_holdingFire)
        HoldFire(false);
}

void AutoplayBot::TrackEnemies() {
    const double now = engine::Time::timeAsDouble();
    std::vector<Track>& next = _nextTracks;
    next.clear();
    for (EnemyBase* enemy : engine::FindObjectsOfType<EnemyBase>()) {
        if (!Alive(enemy))
            continue;
        const int id = enemy->GetInstanceID();
        Track track{id, enemy->transform()->position(), {}, now};
        if (const Track* last = FindTrack(id)) {
            const double dt = now - last->time;
            if (dt > 1e-6) {
                const Vector3 measured = (track.position - last->position) / static_cast<float>(dt);
                track.velocity =
                    Vector3::Lerp(last->velocity, measured,
                                  ShareOver(VelocityWeightPerTick, engine::Time::unscaledDeltaTime()));
            } else {
                track = *last;
            }
        }
        next.push_back(track);
    }
    std::sort(next.begin(), next.end(), [](const Track& a, const Track& b) { return a.id < b.id; });
    std::swap(_tracks, next);
}

const AutoplayBot::Track* AutoplayBot::FindTrack(int id) const {
    auto it = std::lower_bound(_tracks.begin(), _tracks.end(), id,
                               [](const Track& t, int key) { return t.id < key; });
    return it != _tracks.end() && it->id == id ? &*it : nullptr;
}

AutoplayBot::Aim AutoplayBot::AimOf(const EnemyBase& enemy, float distance) {
    // Up close a head collider is worth two or three body shots; farther off the chest is the surer hit.
    const engine::Transform* root = enemy.transform();
    if (distance < HeadShotRange) {
        for (int i = 0; i < root->childCount(); ++i) {
            const engine::Transform* child = root->GetChild(i);
            if (!child->gameObject()->activeInHierarchy() || !child->CompareTag(Tags::Head))
                continue;
            if (auto* collider = child->GetComponent<engine::Collider>(); collider && collider->enabled()) {
                const engine::Bounds b = collider->bounds();
                return {b.center, std::max(0.1f, std::min(b.extents.x, b.extents.y))};
            }
        }
    }
    if (auto* collider = enemy.GetComponent<engine::Collider>(); collider && collider->enabled()) {
        const engine::Bounds b = collider->bounds();
        return {b.center + Vector3::up() * (b.extents.y * 0.3f),
                std::max(0.15f, std::min(b.extents.x, b.extents.z))};
    }
    return {enemy.transform()->position() + Vector3::up(), 0.3f};
}

bool AutoplayBot::InSight(const Vector3& eye, const EnemyBase& enemy, const Vector3& point) const {
    const Vector3 to = point - eye;
    const float distance = to.Magnitude();
    if (distance < 1e-3f)
        return true;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye, to / distance, hit, distance + 1.0f, PlayerLayers::AimMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    return hit.collider && hit.collider->gameObject()->GetComponentInParent<EnemyBase>() == &enemy;
}

EnemyBase* AutoplayBot::PickTarget(const engine::Transform& eye, bool& inSight) {
    std::vector<Vector3>& goals = _goals;
    FindGoals(goals);
    const PlayerRotation* look = engine::FindObjectOfType<PlayerRotation>();
    const bool guarding = Guarding();

    // Every enemy that could be picked, in the order they are found, with its score (lower first).
    std::vector<Candidate>& candidates = _candidates;
    candidates.clear();
    for (EnemyBase* enemy : engine::FindObjectsOfType<EnemyBase>()) {
        if (!Alive(enemy))
            continue;
        const float distance = Vector3::Distance(eye.position(), enemy->transform()->position());
        const Aim aim = AimOf(*enemy, distance);
        const Vector2 turn = BotAim::TurnToward(eye.InverseTransformDirection(aim.point - eye.position()));
        if (look &&
            (look->Yaw() + turn.x > look->YawMax + 1.0f || look->Yaw() + turn.x < look->YawMin - 1.0f))
            continue;  // beyond what the look control can reach
        // An armed enemy taking aim comes first, the fullest dial soonest (it fires first); then the one
        // nearest to reaching the girl (a giant level's nearest car); without one, the least turn away.
        const auto* shooter = dynamic_cast<const EnemyShooterController*>(enemy);
        const float dial = DialProgress(shooter);
        // An armed enemy standing idle waits for his stop: shots at him now would be bullets the duel
        // at that stop needs.
        if (dial < 0.0f && shooter)
            continue;
        const float score = dial >= 0.0f    ? -1.0f - dial
                            : goals.empty() ? std::fabs(turn.x) + std::fabs(turn.y)
                                            : NearestGoal(goals, enemy->transform()->position());
        if (guarding && score > GuardRange)
            continue;
        candidates.push_back({enemy, score, aim.point});
    }

    // The best in sight, and the best of all (where to look while nothing is in sight); each the
    // first found of the lowest score.
    struct Pick {
        EnemyBase* enemy = nullptr;
        float score = engine::Mathf::Infinity;
        float current = engine::Mathf::Infinity;  // the score of the target already held
    } seen, any;
    const Candidate* held = nullptr;
    for (const Candidate& c : candidates) {
        if (c.enemy == _target.Get())
            held = &c;
        if (c.score < any.score) {
            any.score = c.score;
            any.enemy = c.enemy;
        }
    }
    if (held)
        any.current = held->score;
    // Sight takes a ray, so it is asked in order of score until an enemy is seen, and of the target
    // held, whose score decides whether it is kept.
    std::vector<const Candidate*>& order = _order;
    order.clear();
    for (const Candidate& c : candidates)
        if (c.score < engine::Mathf::Infinity)
            order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Candidate* a, const Candidate* b) { return a->score < b->score; });
    for (const Candidate* c : order) {
        if (InSight(eye.position(), *c->enemy, c->aim)) {
            seen.enemy = c->enemy;
            seen.score = c->score;
            break;
        }
    }
    if (held && seen.enemy && (held->enemy == seen.enemy || InSight(eye.position(), *held->enemy, held->aim)))
        seen.current = held->score;
    const Pick& pick = seen.enemy ? seen : any;
    inSight = seen.enemy != nullptr;
    // Between aiming shooters (negative scores) a fuller dial takes over sooner.
    const float margin = pick.score < 0.0f ? DialSwitchMargin : SwitchMargin;
    if (_target && pick.current <= pick.score + margin)
        return _target.Get();
    return pick.enemy;
}

Vector3 AutoplayBot::WithError(const Vector3& direction) {
    const float maxError = BotAim::MaxErrorDegrees(_accuracy);
    if (maxError <= 0.0f)
        return direction;
    const double now = engine::Time::timeAsDouble();
    if (now >= _nextErrorTime) {
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        Vector3 axis{unit(_rng), unit(_rng), unit(_rng)};
        _errorAxis = axis.SqrMagnitude() > 1e-6f ? axis.Normalized() : Vector3::right();
        _errorDegrees = maxError * std::sqrt(std::uniform_real_distribution<float>(0.0f, 1.0f)(_rng));
        _nextErrorTime = now + ErrorPeriod;
    }
    Vector3 axis = Vector3::ProjectOnPlane(_errorAxis, direction);
    if (axis.SqrMagnitude() < 1e-6f)
        return direction;
    return engine::Quaternion::AngleAxis(_errorDegrees, axis) * direction;
}

void AutoplayBot::Turn(Vector2 turn) {
    PlayerRotation* look = engine::FindObjectOfType<PlayerRotation>();
    if (!look || look->ratio <= 0.0f)
        return;
    const float degreesPerUnitH = look->speedH / look->ratio;
    const float degreesPerUnitV = look->speedV / look->ratio;
    // Close a share of the gap each frame: the rig eases after the look input by itself, and the
    // share keeps the two from overshooting together.
    // Real time, as a hand moves: a slow-motion moment does not slow it.
    const float dt = engine::Time::unscaledDeltaTime();
    Vector2 step = turn * ShareOver(TurnSharePerTick, dt);
    const float most = MaxTurnPerSecond * dt;
    step.x = engine::Mathf::Clamp(step.x, -most, most);
    step.y = engine::Mathf::Clamp(step.y, -most, most);
    if (degreesPerUnitH <= 0.0f || degreesPerUnitV <= 0.0f)
        return;
    look->AddLook({step.x / degreesPerUnitH, step.y / degreesPerUnitV});
}

void AutoplayBot::HoldFire(bool hold) {
    PlayerTouchToFire* fire = PlayerTouchToFire::Existing();
    if (!fire) {
        _holdingFire = false;
        return;
    }
    engine::PointerEventData finger = Finger();
    if (hold)
        fire->OnPointerDown(finger);
    else
        fire->OnPointerUp(finger);
    _holdingFire = hold;
}

void AutoplayBot::ShootThroughScope(Character& player, bool onTarget) {
    ButtonAiming* aim = ButtonAiming::Existing();
    if (!aim)
        return;
    engine::PointerEventData finger = Finger();
    if (!aim->IsAniming())
        aim->OnPointerClick(finger);
    // Each shot is a touch and a lift; the lift while aiming holds the trigger for a moment.
    if (!onTarget || player.IsHoldFire())
        return;
    if (PlayerTouchToFire* fire = PlayerTouchToFire::Existing()) {
        fire->OnPointerDown(finger);
        fire->OnPointerUp(finger);
    }
}

void AutoplayBot::MaybeThrowGrenade(const EnemyBase& target, float distance) {
    const double now = engine::Time::timeAsDouble();
    if (now < _nextGrenadeTime || distance < 10.0f || distance > 60.0f)
        return;
    int crowd = 0;
    const Vector3 at = target.transform()->position();
    for (const Track& track : _tracks)
        if (Vector3::Distance(track.position, at) <= CrowdRadius)
            ++crowd;
    if (crowd < CrowdSize)
        return;
    ButtonGrenade* button = engine::FindObjectOfType<ButtonGrenade>();
    if (!button || button->NumberGrenade <= 0)
        return;
    engine::PointerEventData finger = Finger();
    button->OnPointerClick(finger);
    _nextGrenadeTime = now + GrenadeCooldown;
}

void AutoplayBot::LookAtGirl(const engine::Transform& eye) {
    // The girl to keep in view: the one zombies run at or, on an ace level, the next captive the
    // helicopter is coming to (her guards are the next duel).
    GirBase* girl = nullptr;
    if (Guarding()) {
        girl = LevelManager::Existing()->Girl();
    } else if (const LevelAce* ace = LevelAce::Existing()) {
        const size_t next = static_cast<size_t>(std::max(0, ace->IndexSuccess()));
        if (next < ace->GirlList.size())
            girl = ace->GirlList[next].Get();
    }
    if (girl == nullptr || girl->IsDeath())
        return;
    const Vector3 chest = girl->transform()->position() + Vector3::up();
    Turn(BotAim::TurnToward(eye.InverseTransformDirection(chest - eye.position())));
}

void AutoplayBot::Play(Character& player) {
    engine::Camera* camera = player.GetCameraWorld();
    if (!camera)
        return;
    const engine::Transform& eye = *camera->transform();
    if (PlayBoss(player, eye))
        return;
    TrackEnemies();
    bool inSight = false;
    EnemyBase* target = PickTarget(eye, inSight);
    _target = target;
    const bool giant = GameManager::GameType == GameEnum::GameType::Giant;
    if (!target) {
        if (_holdingFire)
            HoldFire(false);
        LookAtGirl(eye);
        return;
    }

    const Aim aim = AimOf(*target, Vector3::Distance(eye.position(), target->transform()->position()));
    Vector3 velocity;
    if (const Track* track = FindTrack(target->GetInstanceID()))
        velocity = track->velocity;
    const Vector3 lead = BotAim::LeadPoint(eye.position(), aim.point, velocity, ProjectileSpeed(player));
    const Vector3 toLead = lead - eye.position();
    const float distance = toLead.Magnitude();
    const Vector3 wanted = WithError(toLead.Normalized());

    const Vector2 turn = BotAim::TurnToward(eye.InverseTransformDirection(wanted));
    Turn(turn);
    const float off = Vector3::Angle(eye.forward(), wanted);
    // A held trigger sprays a little around the aim, so it starts a touch before the view is dead on.
    const bool onTarget = inSight && BotAim::OnTarget(off, distance, aim.radius * FireSlack);

    if (giant) {
        ShootThroughScope(player, onTarget);
    } else if (onTarget != _holdingFire) {
        HoldFire(onTarget);
    }
    if (onTarget)
        MaybeThrowGrenade(*target, distance);
}

engine::Collider* AutoplayBot::BossPart(BossController& boss) {
    // A dial that has just fired stays full through the gun's pause but is the furthest from its
    // next shot, so it counts as empty.
    auto urgency = [](const BossGun& gun) {
        const BossWarningCanvas* dial = gun.BossWarning.Get();
        return dial && !dial->IsCanShoot() ? dial->Fill() : 0.0f;
    };
    BossGun* best = nullptr;
    float bestUrgency = -1.0f;
    float currentUrgency = -1.0f;
    BossGun* current = nullptr;
    for (const auto& ref : boss.GunList) {
        BossGun* gun = ref.Get();
        if (!gun || gun->IsDeath() || !gun->gameObject()->activeInHierarchy())
            continue;
        const float u = urgency(*gun);
        if (_bossPart && _bossPart->gameObject() == gun->gameObject()) {
            current = gun;
            currentUrgency = u;
        }
        if (u > bestUrgency) {
            bestUrgency = u;
            best = gun;
        }
    }
    if (current && currentUrgency + DialMargin >= bestUrgency)
        best = current;
    engine::GameObject* part = best ? best->gameObject() : boss.gameObject();
    return part->GetComponent<engine::Collider>();
}

bool AutoplayBot::PlayBoss(Character& player, const engine::Transform& eye) {
    BossController* boss = engine::FindObjectOfType<BossController>();
    if (!boss || boss->IsDeath() || !boss->gameObject()->activeInHierarchy())
        return false;
    engine::Collider* part = boss->IsStartAttack() ? BossPart(*boss) : boss->GetComponent<engine::Collider>();
    if (!part) {
        LetGo();
        return true;
    }
    const engine::Bounds bounds = part->bounds();
    const double now = engine::Time::timeAsDouble();
    if (part != _bossPart.Get()) {
        _bossPart = part;
        _bossTrack = {0, bounds.center, {}, now};
    } else if (const double dt = now - _bossTrack.time; dt > 1e-6) {
        const Vector3 measured = (bounds.center - _bossTrack.position) / static_cast<float>(dt);
        _bossTrack = {0, bounds.center,
                      Vector3::Lerp(_bossTrack.velocity, measured,
                                    ShareOver(VelocityWeightPerTick, engine::Time::unscaledDeltaTime())),
                      now};
    }
    const Vector3 lead =
        BotAim::LeadPoint(eye.position(), bounds.center, _bossTrack.velocity, ProjectileSpeed(player));
    const Vector3 toLead = lead - eye.position();
    const float distance = toLead.Magnitude();
    const Vector3 wanted = WithError(toLead.Normalized());
    Turn(BotAim::TurnToward(eye.InverseTransformDirection(wanted)));

    // Rising, the boss cannot be hurt: the bot only follows it.
    bool onTarget = false;
    if (boss->IsStartAttack()) {
        engine::RaycastHit hit;
        const Vector3 to = bounds.center - eye.position();
        const bool inSight =
            engine::Physics::Raycast(eye.position(), to.Normalized(), hit, to.Magnitude() + 5.0f,
                                     PlayerLayers::AimMask, engine::QueryTriggerInteraction::Ignore) &&
            hit.collider->gameObject() == part->gameObject();
        const float radius = std::max(0.5f, std::min(bounds.extents.x, bounds.extents.y));
        onTarget =
            inSight && BotAim::OnTarget(Vector3::Angle(eye.forward(), wanted), distance, radius * FireSlack);
    }
    if (onTarget != _holdingFire)
        HoldFire(onTarget);
    return true;
}
