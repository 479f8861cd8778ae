/*
 * Keeps a playhead, in seconds, over one chosen baked clip and turns it into frame numbers on
 * demand. Play picks the clip and sets the time, Advance moves it, and the frame getters work from
 * it through LocalFrame. A clip that stops or ends stays selected, so its pose can still be drawn.
 */
#include "engine/anim/MeshAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

MeshAnimator::~MeshAnimator() {
    if (_system)
        _system->Remove(this);
}

void MeshAnimator::OnEnable() {
    if (!_system)
        gameObject()->scene()->Service<AnimationSystem>().Add(this);
}

void MeshAnimator::OnDisable() {
    if (_system)
        _system->Remove(this);
}

void MeshAnimator::SetClips(std::vector<BakedClip> clips) {
    _clips = std::move(clips);
    // The old index means nothing in the new list, so no clip is selected until Play is called
    // again.
    _clip = -1;
    _playing = false;
}

bool MeshAnimator::Play(std::string_view name) {
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].name != name)
            continue;
        _clip = static_cast<int>(i);
        _time = Mathf::Clamp01(_clips[i].defaultStart) * _clips[i].length();
        _playing = true;
        return true;
    }
    // A failed lookup leaves the clip already selected, and its time, untouched.
    Log::Warn("mesh animator on '{}': no clip '{}'", gameObject() ? gameObject()->name() : std::string{},
              name);
    return false;
}

void MeshAnimator::Advance(float deltaTime) {
    if (!_playing || _clip < 0)
        return;
    const BakedClip& c = _clips[static_cast<size_t>(_clip)];
    float len = c.length();
    _time += deltaTime * _speed;
    if (len <= 0) {
        _time = 0;
    } else if (c.loop) {
        _time = Mathf::Repeat(_time, len);
    } else if (_time >= len) {
        _time = len;
        _playing = false;
    }
}

// Counts from the clip's own first frame. With 10 frames at 10 per second, 0.75 s gives 7.5: frame
// 7, blended halfway. At 1 s a one-shot is held at 9 with no blend, while a loop wraps to 0.
float MeshAnimator::LocalFrame() const {
    const BakedClip* c = currentClip();
    if (!c || c->frameCount <= 1)
        return 0.0f;
    float f = _time * c->frameRate;
    return c->loop ? std::fmod(f, static_cast<float>(c->frameCount))
                   : std::min(f, static_cast<float>(c->frameCount - 1));
}

int MeshAnimator::currentFrame() const {
    const BakedClip* c = currentClip();
    return c ? c->firstFrame + static_cast<int>(LocalFrame()) : 0;
}

float MeshAnimator::frameBlend() const {
    float f = LocalFrame();
    return f - std::floor(f);
}

float MeshAnimator::normalizedTime() const {
    const BakedClip* c = currentClip();
    return c && c->length() > 0 ? _time / c->length() : 0.0f;
}

}  // namespace engine
