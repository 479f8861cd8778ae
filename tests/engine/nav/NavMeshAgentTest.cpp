/*
 * Lets agents walk over freshly baked meshes and checks where they are as frames pass: round a
 * building, on a slope, past each other, in large crowds and after the mesh changes. A test
 * usually places colliders, calls Bake, creates agents, sets destinations and then advances with
 * Frames or Seconds. The order matters, because an agent is off the mesh until there is one. The
 * crowd and tile tests also ask NavMeshWorld how many agents it steers in full or how many tiles
 * it rebuilt.
 */
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"
#include "tests/engine/nav/NavTest.h"

namespace engine {
namespace {

using test::NavTest;

// Measures around the origin in x and z and ignores height, so it suits only a square building
// placed there. A point exactly on the edge counts as outside.
bool InsideFootprint(const Vector3& p, float half) {
    return std::fabs(p.x) < half && std::fabs(p.z) < half;
}

TEST_F(NavTest, AgentWalksAroundABuildingToItsDestination) {
    Ground();
    Building({0, 0, 0}, {8, 10, 8});
    ASSERT_TRUE(Bake());
    NavMeshAgent* agent = Agent("Zombie", {-10, 0, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_NEAR(agent->remainingDistance(), 20.0f, 0.3f);  // straight while the path is planned

    float walked = 0, lastRemaining = agent->remainingDistance(), maxRise = 0;
    int rises = 0;
    Vector3 last = agent->transform()->position();
    // Ends on arrival or after 1200 frames, so a stuck agent fails the checks below instead of
    // looping forever.
    for (int frame = 0; frame < 60 * 20 && agent->remainingDistance() >= 0.1f; ++frame) {
        Frames(1);
        Vector3 p = agent->transform()->position();
        EXPECT_FALSE(InsideFootprint(p, 4.0f)) << "frame " << frame;
        walked += Vector3::Distance(last, p);
        last = p;
        float r = agent->remainingDistance();
        // The first frames are left out because the distance jumps from the straight 20 to the
        // longer planned route. The small margin ignores float rounding.
        if (frame > 3 && r > lastRemaining + 1e-3f) {
            ++rises;
            maxRise = std::max(maxRise, r - lastRemaining);
        }
        lastRemaining = r;
    }
    EXPECT_LT(agent->remainingDistance(), 0.1f);
    EXPECT_NEAR(agent->transform()->position().x, 10.0f, 0.15f);
    EXPECT_NEAR(agent->transform()->position().z, 0.0f, 0.15f);
    EXPECT_GT(walked, 22.0f);  // the way round is longer than the 20 straight through
    // Once planned (a frame or two), the distance left only shrinks.
    EXPECT_LT(maxRise, 0.05f) << rises << " rises";
    // Arriving does not clear the path; the agent keeps a complete one.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavTest, AgentKeepsToTheGroundHeight) {
    GameObject* slope = Slab("Slope", {0, 0, 0}, {60, 1, 20});
    slope->transform()->SetEulerAngles({0, 0, 8});  // rises toward -x in the engine's left-handed axes
    ASSERT_TRUE(Bake());
    // Gives the height of the slab's top face at x. The slab is tilted about z alone, so up.z is 0
    // and z drops out of the plane equation.
    auto groundY = [&](float x) {
        Vector3 top = slope->transform()->TransformPoint({0, 0.5f, 0});
        Vector3 up = slope->transform()->up();
        // The top plane: points p with dot(p - top, up) = 0.
        return top.y - (up.x * (x - top.x)) / up.y;
    };
    NavMeshAgent* agent = Agent("Walker", {-15, groundY(-15), 0});
    ASSERT_TRUE(agent->SetDestination({15, groundY(15), 0}));
    float worst = 0;
    // Runs all 720 frames without stopping on arrival, so the height is also checked while the
    // agent stands at its goal.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frames(1);
        Vector3 p = agent->transform()->position();
        worst = std::max(worst, std::fabs(p.y - groundY(p.x)));
    }
    EXPECT_LT(agent->remainingDistance(), 0.1f);
    // Makes sure the slope was a real one: 30 units at 8 degrees climb about 4.2. On flat ground
    // the height check would prove little.
    EXPECT_GT(std::fabs(groundY(15) - groundY(-15)), 3.0f);
    EXPECT_LT(worst, 0.3f);
}

TEST_F(NavTest, AgentsAvoidOneAnother) {
    Ground();
    ASSERT_TRUE(Bake());
    NavMeshAgent* a = Agent("A", {-8, 0, 0});
    // The 0.05 in z keeps the meeting from being perfectly head-on and symmetric.
    NavMeshAgent* b = Agent("B", {8, 0, 0.05f});
    a->SetDestination({8, 0, 0});
    b->SetDestination({-8, 0, 0});
    float closest = 1e9f, maxSideStep = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames(1);
        Vector3 pa = a->transform()->position(), pb = b->transform()->position();
        closest = std::min(closest, Vector3::Distance(pa, pb));
        maxSideStep = std::max(maxSideStep, std::fabs(pa.z));
    }
    EXPECT_GT(closest, 0.9f);  // two radii of 0.5, a little give
    // A started on z = 0 with its goal on the same line, so a sideways offset can only come from
    // making way for B.
    EXPECT_GT(maxSideStep, 0.3f);
    EXPECT_LT(a->remainingDistance(), 0.1f);
    EXPECT_LT(b->remainingDistance(), 0.1f);
}

TEST_F(NavTest, StoppingDisablingWarpingAndMovingByHand) {
    Ground();
    ASSERT_TRUE(Bake());
    NavMeshAgent* agent = Agent("Giant", {-10, 0, 0});
    agent->SetDestination({10, 0, 0});
    Seconds(1);
    float x = agent->transform()->position().x;
    EXPECT_GT(x, -9.0f);

    // Stopping keeps the path, so lifting the stop is enough to go on; no second SetDestination is
    // needed.
    agent->SetStopped(true);
    Seconds(1);
    EXPECT_NEAR(agent->transform()->position().x, x, 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    agent->SetStopped(false);
    Seconds(1);
    EXPECT_GT(agent->transform()->position().x, x + 1.0f);

    // Disabled: out of the crowd and its path forgotten; enabled again where the object now is.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // While disabled, the agent no longer writes the transform, so the position set here must stay
    // exactly as given.
    agent->transform()->SetPosition({0, 0, 10});
    Seconds(0.5f);
    EXPECT_EQ(agent->transform()->position(), (Vector3{0, 0, 10}));
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // With its path forgotten the agent has nowhere to go, and five frames must leave it where it
    // was enabled.
    Frames(5);
    EXPECT_NEAR(agent->transform()->position().z, 10.0f, 0.05f);

    ASSERT_TRUE(agent->Warp({5, 0, -5}));
    // A warp drops the path too, so an agent that should walk on afterwards needs a new
    // destination.
    EXPECT_FALSE(agent->hasPath());
    Frames(2);
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {5, 0, -5}), 0.0f, 0.05f);
    EXPECT_FALSE(agent->Warp({100, 0, 100}));  // nowhere near the mesh
    // A failed warp takes the agent off the mesh as well. The next Warp has to put it back before
    // it can be given a destination.
    EXPECT_FALSE(agent->isOnNavMesh());

    // Moved by hand, it carries on toward its destination from there.
    agent->Warp({-5, 0, 5});
    agent->SetDestination({10, 0, 5});
    Seconds(0.5f);
    // Puts the agent 13 units to the side of its route. It must plan from the new place and still
    // end at z = 5.
    agent->transform()->SetPosition({-5, 0, -8});
    Seconds(8);
    EXPECT_LT(agent->remainingDistance(), 0.1f);
    EXPECT_NEAR(agent->transform()->position().z, 5.0f, 0.15f);
}

TEST_F(NavTest, AgentsPlacedBeforeTheBuildWaitForTheMesh) {
    Ground();
    NavMeshAgent* early = Agent("Early", {-5, 0, 0});
    EXPECT_FALSE(early->isOnNavMesh());
    // The call reports false because there is no mesh yet, but the request is kept: after Bake the
    // agent walks there without being asked again.
    EXPECT_FALSE(early->SetDestination({5, 0, 0}));
    ASSERT_TRUE(Bake());
    // Already true when Bake returns, with no frame in between.
    EXPECT_TRUE(early->isOnNavMesh());
    Seconds(6);
    EXPECT_LT(early->remainingDistance(), 0.1f);
}

TEST_F(NavTest, SpeedStoppingDistanceAndTimeScale) {
    Ground();
    ASSERT_TRUE(Bake());
    NavMeshAgent* slow = Agent("Slow", {-15, 0, -5});
    slow->SetSpeed(2);
    slow->SetDestination({15, 0, -5});
    NavMeshAgent* early = Agent("Early", {-15, 0, 5});
    early->SetStoppingDistance(3);
    early->SetDestination({0, 0, 5});
    // The first second covers the speeding up. The next two are then measured at full speed: 2 s *
    // 2 units = 4.
    Seconds(1);
    float x1 = slow->transform()->position().x;
    Seconds(2);
    EXPECT_NEAR(slow->transform()->position().x - x1, 4.0f, 0.1f);
    Seconds(4);
    EXPECT_NEAR(early->remainingDistance(), 3.0f, 0.25f);
    // The goal is x = 0 and the agent halts 3 before it, so it stands near -3. It still has its
    // path there.
    EXPECT_NEAR(early->transform()->position().x, -3.0f, 0.25f);
    EXPECT_TRUE(early->hasPath());

    float x2 = slow->transform()->position().x;
    Time::SetTimeScale(0);
    Seconds(1);
    // Exact equality is meant: at time scale 0 the agent must not move at all. After about 7 s at
    // speed 2 it has covered some 14 of its 30 units, so it would otherwise still be walking.
    EXPECT_EQ(slow->transform()->position().x, x2);
    // The scale is global state and is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(NavTest, ACrowdLargerThanItsFirstCapacityKeepsEveryAgent) {
    Ground(80);
    ASSERT_TRUE(Bake());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 300; ++i) {
        // Fills rows of 20, three units apart: the last agent, i = 299, gets x = -30 + 19 * 3 = 27
        // and z = -30 + 14 * 3 = 12.
        agents.push_back(Agent("Z", {-30.0f + (i % 20) * 3.0f, 0, -30.0f + (i / 20) * 3.0f}));
        agents.back()->SetDestination({30, 0, 30});
    }
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->isOnNavMesh());
    // Agent 0 starts at (-30, -30), the corner farthest from the goal, so it has room to walk for
    // the whole second.
    Vector3 before = agents.front()->transform()->position();
    Seconds(1);
    EXPECT_GT(Vector3::Distance(agents.front()->transform()->position(), before), 1.0f);
    EXPECT_EQ(NavMesh::World()->agentCount(), 300u);
}

// Past its budget the crowd steers in full only the agents nearest the focus; the rest still walk
// their paths apart. Without a focus, or back within the budget, every agent is steered in full.
TEST_F(NavTest, ACrowdOverItsBudgetSteersInFullTheAgentsNearestTheFocus) {
    Ground(80);
    ASSERT_TRUE(Bake());
    // Taken from the class, so the test follows the budget when it changes. The crowd is 20 agents
    // over it.
    constexpr int budget = NavMeshWorld::FullSteeringAgents;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < budget + 20; ++i) {
        agents.push_back(Agent("Z", {-30.0f + (i % 12) * 2.5f, 0, -20.0f + (i / 12) * 2.5f}));
        agents.back()->SetDestination({30, 0, 30});
    }
    NavMeshWorld* world = NavMesh::World();
    auto fully = [&] {
        return std::count_if(agents.begin(), agents.end(),
                             [&](NavMeshAgent* a) { return world->fullySteered(*a); });
    };
    Frames(1);
    EXPECT_EQ(fully(), budget + 20) << "no focus: every agent in full";

    // Lies diagonally beyond the corner where the grid starts, so the agents are at clearly
    // different distances from it.
    const Vector3 focus{-40, 0, -30};
    world->SetFocus(focus);
    std::vector<Vector3> before;
    for (NavMeshAgent* a : agents) before.push_back(a->transform()->position());
    Seconds(1);
    EXPECT_EQ(fully(), budget);
    // The extremes start at values the first agent of each kind replaces. Comparing them
    // afterwards proves that the two groups are split by distance, not merely that their sizes are
    // right.
    float farthestFull = 0, nearestCheap = 1e9f;
    for (size_t i = 0; i < agents.size(); ++i) {
        const float d = Vector3::Distance(agents[i]->transform()->position(), focus);
        if (world->fullySteered(*agents[i]))
            farthestFull = std::max(farthestFull, d);
        else
            nearestCheap = std::min(nearestCheap, d);
        // Holds for agents of both kinds: cheaper steering must not mean standing still.
        EXPECT_GT(Vector3::Distance(agents[i]->transform()->position(), before[i]), 1.0f) << i;
    }
    EXPECT_LE(farthestFull, nearestCheap);
    float closest = 1e9f;
    for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j)
            closest = std::min(closest, Vector3::Distance(agents[i]->transform()->position(),
                                                          agents[j]->transform()->position()));
    EXPECT_GT(closest, 0.6f);  // two radii of 0.5, some give

    // Leaves exactly the budget in the crowd. The disabled agents are also taken out of the list,
    // so that the counts below cover active agents alone.
    for (int i = 0; i < 20; ++i) agents[static_cast<size_t>(i)]->SetEnabled(false);
    agents.erase(agents.begin(), agents.begin() + 20);
    Frames(1);
    EXPECT_EQ(fully(), budget) << "back within the budget: every agent in full";
    // Brings the crowd back to 20 over the budget. The focus is still set, so the limit applies
    // again without another SetFocus.
    for (int i = 0; i < 20; ++i) agents.push_back(Agent("Z", {-30.0f + i * 2.5f, 0, 20}));
    Frames(1);
    EXPECT_EQ(fully(), budget);
    world->ClearFocus();
    Frames(1);
    EXPECT_EQ(fully(), budget + 20) << "focus cleared";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using test::NavTest;

TEST_F(NavTest, ARemovedBuildingRebuildsOnlyItsTilesAndAgentsWalkThroughWhereItStood) {
    Ground(120);
    GameObject* wall = Building({0, 0, 0}, {70, 10, 4});
    ASSERT_TRUE(Bake());
    NavMeshWorld* world = NavMesh::World();
    const int tiles = world->tileCount();
    // The wall stands in the middle of the ground, so the tile at grid position (0, 0) is one that
    // removing it must not touch.
    const dtMeshTile* farTile = world->nativeMesh()->getTileAt(0, 0, 0);
    ASSERT_NE(farTile, nullptr);
    // The address is compared later, not the content: a tile that is left alone keeps its data
    // buffer.
    const unsigned char* farData = farTile->data;

    NavMeshAgent* agent = Agent("Walker", {0, 0, -10});
    agent->SetSpeed(4.0f);
    agent->SetDestination({0, 0, 10});
    Seconds(1.0f);
    // The bounds have to be read while the wall still exists, since they tell the mesh which area
    // to look at again.
    const Bounds stood = wall->GetComponent<BoxCollider>()->bounds();
    wall->SetActive(false);
    Destroy(wall);
    // Marking does not rebuild by itself; the frame that follows does it.
    world->MarkChanged(stood);
    Frames(1);
    EXPECT_EQ(world->tileCount(), tiles);
    EXPECT_EQ(world->nativeMesh()->getTileAt(0, 0, 0)->data, farData) << "a tile away from the wall is kept";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}, NavMesh::AllAreas, path));
    // Two corners are just the start and the end, so there is no bend left in the path.
    EXPECT_LT(path.corners.size(), 3u) << "straight through the wall's place";
    // Around the wall it is more than 70 m; through its place 20, so the walker is there in time.
    Seconds(6.0f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {0, 0, 10}), 1.0f);
}

TEST_F(NavTest, RebuildChangedCountsTheTilesItBuilt) {
    Ground(120);
    GameObject* box = Building({30, 0, 30}, {4, 6, 4});
    ASSERT_TRUE(Bake());
    NavMeshWorld* world = NavMesh::World();
    EXPECT_EQ(world->RebuildChanged(), 0) << "nothing marked";
    const Bounds stood = box->GetComponent<BoxCollider>()->bounds();
    box->SetActive(false);
    world->MarkChanged(stood);
    // Marked twice on purpose: a tile touched by both marks must be built and counted once, or the
    // limit of four could be passed.
    world->MarkChanged(stood);
    // Called directly, so the rebuild happens here without a frame and its count can be read.
    const int built = world->RebuildChanged();
    EXPECT_GT(built, 0);
    EXPECT_LE(built, 4) << "a small box touches at most the four tiles around a corner";
    EXPECT_LT(built, world->tileCount());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 30}, hit, 0.3f, NavMesh::AllAreas))
        << "its ground is walkable";
}

}  // namespace
}  // namespace engine
