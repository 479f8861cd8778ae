#pragma once
#include <string_view>

namespace engine {

// Where a layer is in one of its states.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // 1 per pass: 2.5 is halfway through the third loop
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

}  // namespace engine
