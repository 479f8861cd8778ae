#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/MonoBase.h"
#include "game/models/VeskSave.h"

namespace {
// Start-up of the first scene until the full splash controller lands: loads the save record and
// moves on to the menu after the bar's two seconds.
class StartUp : public MonoBase {
public:
    void Awake() override {
        MonoBase::Awake();
        VeskSave::Init();
        engine::Application::targetFrameRate = 60;
    }
    void Start() override { StartRoutine("Fill", Fill()); }

private:
    static engine::Routine Fill() {
        co_await engine::WaitForSeconds{2.1f};
        engine::SceneManager::LoadScene("MenuScene");
    }
};
}  // namespace

namespace SceneBuilders {

void BuildSplashScene(engine::Scene&) { engine::GameObject::Create("SplashManager")->AddComponent<StartUp>(); }
void BuildMenuScene(engine::Scene&) { engine::GameObject::Create("MenuManager"); }
void BuildLoadingScene(engine::Scene&) { engine::GameObject::Create("LoadingManager"); }
void BuildGameScene(engine::Scene&) { engine::GameObject::Create("GameManager"); }

}  // namespace SceneBuilders
