#pragma once
// Plays baked vertex animation: a set of named clips, each a run of pre-posed mesh frames that the
// renderer draws by index. Only the playhead lives here (which frame, and how far toward the next);
// it advances after every Update on scaled time (AnimationSystem).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class AnimationSystem;

struct BakedClip {
    std::string name;
    int firstFrame = 0;  // index of the clip's first frame in the renderer's frame list
    int frameCount = 1;
    float frameRate = 30.0f;
    bool loop = true;
    float defaultStart = 0.0f;  // where Play starts it, as a fraction of its length

    float length() const { return frameRate > 0 ? frameCount / frameRate : 0.0f; }
};

class MeshAnimator final : public Behaviour {
public:
    MeshAnimator() = default;
    explicit MeshAnimator(std::vector<BakedClip> clips) : _clips(std::move(clips)) {}
    ~MeshAnimator() override;

    const std::vector<BakedClip>& clips() const { return _clips; }
    void SetClips(std::vector<BakedClip> clips);
    // Starts the named clip from its default start; false (logged) for a name it does not have.
    bool Play(std::string_view name);
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }

    const BakedClip* currentClip() const {
        return _clip >= 0 ? &_clips[static_cast<size_t>(_clip)] : nullptr;
    }
    // Frame to draw (an index into the renderer's list) and the fraction toward the one after it.
    int currentFrame() const;
    float frameBlend() const;
    float normalizedTime() const;

    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    float LocalFrame() const;

    std::vector<BakedClip> _clips;
    int _clip = -1;
    float _time = 0.0f;  // seconds into the clip
    float _speed = 1.0f;
    bool _playing = false;
    AnimationSystem* _system = nullptr;
};

}  // namespace engine
