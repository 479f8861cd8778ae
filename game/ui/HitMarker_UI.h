#pragma once
// The hit marker round the centre of the screen: it flashes as a shot of the player's lands (white on
// the body, yellow on the head) and, larger and red, as a kill is counted, then fades out over
// `ShowSeconds` of real time, so it reads the same in slow motion.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class HitMarker_UI : public SingletonGame<HitMarker_UI> {
public:
    enum class Mark { None, Body, Head, Kill };

    engine::Ref<engine::Image> Icon;
    float ShowSeconds = 0.25f;

    Mark Shown() const { return _timeLeft > 0.0f ? _mark : Mark::None; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Show(Mark mark);

private:
    void Draw();

    Mark _mark = Mark::None;
    float _timeLeft = 0.0f;
    GameSession::Subscription _onShotLanded;
    GameSession::Subscription _onEnemyDied;
};
