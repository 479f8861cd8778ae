/*
 * Drives one pedestrian as a state machine, stepped in Update. Shots and blasts arrive as session
 * events and call Scare; zombies are looked for each frame and lead to Scare or KnockDown. Both
 * change the state, and Update then moves the body along _route from corner _next on. Fleeing
 * leads to Hiding, then Returning, then Waiting, while Down is final.
 */
#include "game/actors/Pedestrian.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/actors/Crosswalk.h"
#include "game/actors/EnemyController.h"

namespace {

using engine::Vector3;

// Drops the height, so distances and headings are measured along the ground.
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

// The mesh point nearest `p`, or `p` where there is no mesh near it.
Vector3 OnMesh(const Vector3& p) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(p, hit, 2.0f, engine::NavMesh::AllAreas) ? hit.position : p;
}

}  // namespace

void Pedestrian::Awake() {
    _onShot = GameSession::Listen(
        GameSession::Current().ShotStruck, [self = engine::Ref<Pedestrian>(this)](const Vector3& point) {
            // Squared lengths are compared to spare the root: a strike 5 m away gives 25, below
            // 36, and scares.
            if (self && (Flat(point - self->transform()->position())).SqrMagnitude() <
                            ShotScareDistance * ShotScareDistance)
                self->Scare(point);
        });
    // A blast carries further than a bullet's strike; the sparks of a bullet on metal (no strength)
    // scare nobody.
    _onBlast = GameSession::Listen(GameSession::Current().Blasted, [self = engine::Ref<Pedestrian>(this)](
                                                                       engine::Vector3 at, float strength) {
        // Strength 0.5 reaches 10 m, and anything above 1 still reaches 20 m. The check for a
        // positive strength has to stay, because squaring would turn a negative reach into a
        // positive one.
        const float reach = BlastScareDistance * std::min(strength, 1.0f);
        if (self && strength > 0 && Flat(at - self->transform()->position()).SqrMagnitude() < reach * reach)
            self->Scare(at);
    });
}

void Pedestrian::Start() {
    Pose("Stand", 1.0f, 1.0f);
}

// The clip's rate is the ground speed over the speed its stride was baked for, so the feet don't
// slide: running at 4.6 with a stride of 4.0 plays at 1.15. Standing passes 1 and 1 for the plain
// rate.
void Pedestrian::Pose(const char* clip, float speed, float strideSpeed) {
    engine::MeshAnimator* body = Body.Get();
    if (!body)
        return;
    body->Play(clip);
    body->SetSpeed(speed / strideSpeed);
}

void Pedestrian::Scare(const Vector3& from) {
    if (_state == State::Down)
        return;
    // Set before the early return below, so a danger that lasts keeps pushing the end of the
    // hiding back.
    _calm = CalmSeconds;
    // Already running away from it: keep going rather than plan again every frame.
    if (_state == State::Fleeing && _replan > 0.0f)
        return;
    const Vector3 at = transform()->position();
    Vector3 away = Flat(at - from);
    // A danger within a centimetre gives no usable direction, so it runs along the crossing's
    // line, from To towards From.
    if (away.SqrMagnitude() < 1e-4f)
        away = Flat(From - To);
    away = away.Normalized();
    // While it flees, a new route is planned at most every half second.
    _replan = 0.5f;
    _state = State::Fleeing;
    Pose("Run", RunSpeed, RunStrideSpeed);
    // Straight away if the street lets it, else the nearest way round that leads away.
    if (!engine::NavMesh::World()) {
        // Without a mesh the route is a single point straight away from the danger.
        _route = {at + away * FleeDistance};
        _next = 0;
        return;
    }
    const Vector3 start = OnMesh(at);
    // Straight away is tried first, then turns to either side, ever wider. The first target with
    // mesh within 4 m and a complete path wins, so it turns no more than it must.
    for (float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f, 120.0f, -120.0f}) {
        const Vector3 target = at + engine::Quaternion::Euler(0, turn, 0) * away * FleeDistance;
        engine::NavMeshHit hit;
        engine::NavMeshPath path;
        if (!engine::NavMesh::SamplePosition(target, hit, 4.0f, engine::NavMesh::AllAreas) ||
            !engine::NavMesh::CalculatePath(start, hit.position, engine::NavMesh::AllAreas, path) ||
            path.status != engine::NavMeshPathStatus::PathComplete || path.corners.size() < 2)
            continue;
        _route = std::move(path.corners);
        // Begins with the second corner, as the first is where the path starts; the size check
        // above makes sure there is a second.
        _next = 1;
        return;
    }
    // Cornered: it stays where it is.
    _route.clear();
    // An empty route counts as finished in FollowRoute, so the next Fleeing step goes over to
    // Hiding.
    _next = 0;
}

void Pedestrian::KnockDown(const Vector3& from) {
    if (_state == State::Down)
        return;
    // No other method leaves Down, and Scare and KnockDown both return early in it, so the fall
    // starts once.
    _state = State::Down;
    _fall = 0.0f;
    _fallFrom = transform()->rotation();
    // The body turns to face the danger, because tipping backwards from there takes it away from
    // the zombie. If the two stand on the same spot, its present heading is used.
    Vector3 toward = Flat(from - transform()->position());
    if (toward.SqrMagnitude() < 1e-4f)
        toward = transform()->forward();
    _fallFacing = engine::Quaternion::LookRotation(toward.Normalized());
    Pose("Stand", 1.0f, 1.0f);
    // Lying in the street it stops no shot meant for a zombie.
    for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>()) c->SetEnabled(false);
}

// Used for the way back to the kerb. Without a mesh or a complete path it falls back to a straight
// line, so it always has somewhere to go.
void Pedestrian::PlanRoute(const Vector3& target) {
    engine::NavMeshPath path;
    if (engine::NavMesh::World() &&
        engine::NavMesh::CalculatePath(OnMesh(transform()->position()), OnMesh(target),
                                       engine::NavMesh::AllAreas, path) &&
        path.status == engine::NavMeshPathStatus::PathComplete && !path.corners.empty()) {
        _route = std::move(path.corners);
        // OnMesh may have moved the end by up to 2 m; the last corner is put back on the exact
        // kerb.
        _route.back() = target;
    } else {
        _route = {target};
    }
    _next = 0;
}

// Walks up to speed * dt metres and carries what is left past a corner into the next leg, so
// corners cost no time. With a step of 0.07 m and a corner 0.03 m ahead, 0.04 m goes to the
// following leg. An empty or used-up route returns true at once.
bool Pedestrian::FollowRoute(float speed, float dt) {
    engine::Transform* t = transform();
    float step = speed * dt;
    while (_next < _route.size()) {
        Vector3 goal = _route[_next];
        // Corners are taken at the body's own height, so the route never lifts or sinks it.
        goal.y = t->position().y;
        const Vector3 here = t->position();
        const Vector3 toGoal = goal - here;
        const float left = toGoal.Magnitude();
        // Too short a leg has no direction to look in, so the heading stays.
        if (left > 1e-3f)
            t->SetRotation(engine::Quaternion::LookRotation(Flat(toGoal).Normalized()));
        if (left > step) {
            t->SetPosition(here + toGoal * (step / left));
            return false;
        }
        t->SetPosition(goal);
        step -= left;
        ++_next;
    }
    return true;
}

void Pedestrian::WatchZombies() {
    const Vector3 at = transform()->position();
    // Starting from the squared scare distance drops zombies 8 m away or further; the loop then
    // keeps the nearest living one.
    float nearest = ScareDistance * ScareDistance;
    const EnemyController* scary = nullptr;
    for (const EnemyController* zombie : engine::FindObjectsOfType<EnemyController>()) {
        if (zombie->IsDeath())
            continue;
        const float d = Flat(zombie->transform()->position() - at).SqrMagnitude();
        if (d < nearest) {
            nearest = d;
            scary = zombie;
        }
    }
    if (!scary)
        return;
    // Both sides are squared: closer than 0.9 m means below 0.81.
    if (nearest < CatchDistance * CatchDistance)
        KnockDown(scary->transform()->position());
    else
        Scare(scary->transform()->position());
}

void Pedestrian::Fall(float dt) {
    // Once the fall is complete nothing more may run, or the lift at the end would be added again
    // every frame.
    if (_fall >= 1.0f)
        return;
    _fall = std::min(1.0f, _fall + dt / FallSeconds);
    // Slow at first, then all at once, like a body that loses its footing; backwards, away from the zombie.
    const float f = _fall * _fall;
    // Halfway through the 0.6 s, f is 0.25, so a body already facing the zombie leans 22 of the 88
    // degrees.
    transform()->SetRotation(
        engine::Quaternion::Slerp(_fallFrom, _fallFacing * engine::Quaternion::Euler(-88.0f, 0, 0), f));
    if (_fall >= 1.0f) {
        Vector3 p = transform()->position();
        p.y += 0.15f;  // on its back, not half into the street
        transform()->SetPosition(p);
    }
}

void Pedestrian::Update() {
    const float dt = engine::Time::deltaTime();
    if (_state == State::Down) {
        Fall(dt);
        return;
    }
    _replan -= dt;
    WatchZombies();
    // WatchZombies may just have knocked it down; the fall then begins with the next frame.
    if (_state == State::Down)
        return;
    switch (_state) {
        case State::Waiting: {
            _wait -= dt;
            const Crosswalk* walk = Walk.Get();
            // The pause runs out once and stays below zero, so it sets off in the first frame the
            // crosswalk allows. Without a crosswalk it waits for good.
            if (_wait > 0.0f || !walk || !walk->CanCross)
                return;
            _state = State::Crossing;
            _route = {To};
            _next = 0;
            Pose("Walk", Speed, StrideSpeed);
            // The first step is taken in the same frame.
            [[fallthrough]];
        }
        case State::Crossing:
            if (FollowRoute(Speed, dt)) {
                _state = State::Waiting;
                _wait = Pause;
                Pose("Stand", 1.0f, 1.0f);
                // The kerb just reached becomes From, so the next crossing leads back and a scare
                // sends it home to the kerb it last left or stands on.
                std::swap(From, To);
            }
            return;
        case State::Fleeing:
            if (FollowRoute(RunSpeed, dt)) {
                _state = State::Hiding;
                Pose("Stand", 1.0f, 1.0f);
            }
            return;
        case State::Hiding:
            _calm -= dt;
            if (_calm > 0.0f)
                return;
            // The street is quiet again: back to its kerb.
            _state = State::Returning;
            PlanRoute(From);
            Pose("Walk", Speed, StrideSpeed);
            return;
        case State::Returning:
            if (FollowRoute(Speed, dt)) {
                _state = State::Waiting;
                _wait = Pause;
                Pose("Stand", 1.0f, 1.0f);
                // The way back may end facing anywhere, so it is turned to the street again.
                transform()->SetRotation(engine::Quaternion::LookRotation(Flat(To - From).Normalized()));
            }
            return;
        case State::Down:
            return;
    }
}
