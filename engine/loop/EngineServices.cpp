/*
 * Hands the fixed lists of services to the loop, to new scenes and to the render system; it only
 * wires them together and runs none of them.
 */
#include "engine/loop/EngineServices.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/loop/GameLoop.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void EngineServices::Install(std::vector<FrameHooks*> game) {
    std::vector<FrameHooks*> global{&Input::Instance(), &RenderSystem::Instance()};
    // The loop keeps these raw pointers after the call, so the game's objects must outlive their
    // place in its list.
    global.insert(global.end(), game.begin(), game.end());
    global.insert(global.end(), {&UiEventSystem::Instance(), &TweenManager::Instance(), &AudioDevice::Instance()});
    GameLoop::Instance().SetServices(std::move(global));

    // Of the four, only the pool manager is given its scene.
    Scene::SetServiceMakers({
        [](Scene& s) { s.AddService<PoolManager>(s); },
        [](Scene& s) { s.AddService<PhysicsWorld>(); },
        [](Scene& s) { s.AddService<AnimationSystem>(); },
        [](Scene& s) { s.AddService<NavMeshWorld>(); },
    });

    RenderSystem::Instance().AddOverlay(&UiRenderer::Instance());
}

}  // namespace engine
