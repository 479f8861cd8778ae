#include "game/player/AnimatorCalls.h"

#include <functional>
#include <string>

// The engine's animation module has not landed yet: until it does no rig carries a controller, so
// every call answers as for a missing one.
namespace AnimatorCalls {

int Hash(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>{}(name));
}
int LayerIndex(engine::Animator*, std::string_view) {
    return -1;
}
void Play(engine::Animator*, std::string_view, int, float) {}
void CrossFade(engine::Animator*, std::string_view, float, int, float) {}
void SetBool(engine::Animator*, int, bool) {}
bool GetBool(engine::Animator*, int) {
    return false;
}
void SetFloat(engine::Animator*, int, float) {}
void SetFloat(engine::Animator*, int, float, float, float) {}
float GetFloat(engine::Animator*, int) {
    return 0.0f;
}

}  // namespace AnimatorCalls
