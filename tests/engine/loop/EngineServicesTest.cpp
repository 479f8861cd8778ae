// The loop's services are the fixed list, in its order, whatever the frames touch first.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Overrides nothing; it stands for a game's own service, so that its place among the engine's
// services can be checked.
struct GameService : FrameHooks {};

class EngineServicesTest : public test::EngineTest {
protected:
    // Scenes have service objects of their own, so these are compared by type, while the global
    // services are single instances and compared by address. Dereferencing makes typeid report the
    // dynamic type of each object, not FrameHooks.
    static std::vector<const std::type_info*> Types(const std::vector<FrameHooks*>& list) {
        std::vector<const std::type_info*> types;
        for (FrameHooks* s : list) types.push_back(&typeid(*s));
        return types;
    }
    // Installed by address. As a fixture member it outlives the test body and TearDown, so the
    // loop does not hold a dead pointer meanwhile.
    GameService game;
};

TEST_F(EngineServicesTest, TheListsKeepTheirOrderWhateverIsTouchedFirst) {
    EngineServices::Install({&game});
    SceneManager::Reset();
    // Vector equality compares order as well as content: the game's service has to sit between
    // rendering and the UI events.
    const std::vector<FrameHooks*> global{&Input::Instance(), &RenderSystem::Instance(), &game,
                                          &UiEventSystem::Instance(), &TweenManager::Instance(),
                                          &AudioDevice::Instance()};
    const std::vector<const std::type_info*> scene{&typeid(PoolManager), &typeid(PhysicsWorld),
                                                   &typeid(AnimationSystem), &typeid(NavMeshWorld)};
    EXPECT_EQ(GameLoop::Instance().services(), global);
    EXPECT_EQ(Types(SceneManager::GetActiveScene().services()), scene);

    // What used to join the loop on first use: a tween, a canvas, a collider.
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    GameObject::Create("Canvas")->AddComponent<Canvas>();
    Tweens::Move(box->transform(), {1, 0, 0}, 0.5f);
    Frames(3);

    EXPECT_EQ(GameLoop::Instance().services(), global);
    EXPECT_EQ(Types(SceneManager::GetActiveScene().services()), scene);
    // No object was added to the persistent scene, yet it must carry the same four services.
    EXPECT_EQ(Types(SceneManager::PersistentScene().services()), scene);
}

}  // namespace
}  // namespace engine
