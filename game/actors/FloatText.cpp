/*
 * Places a label, then runs two tweens on its transform: a rise whose end despawns it and a
 * delayed shrink.
 */
#include "game/actors/FloatText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/actors/FaceCamera.h"
#include "game/foundation/PoolUtils.h"

void FloatText::OnEnable() {
    FaceCamera::Attend(*this, _cam);
}

void FloatText::LateUpdate() {
    FaceCamera::Face(transform(), _cam.Get());
}

void FloatText::Show(engine::Vector3 pos, const std::string& message, GameEnum::FloatTextType type,
                     float scale, float time) {
    engine::Transform* t = transform();
    // A recycled label may still carry the shrink of its previous showing.
    engine::Tweens::Kill(t);
    t->SetPosition(pos);
    if (TxtMessage) {
        TxtMessage->SetText(message);
        const auto index = static_cast<size_t>(type);
        // A type beyond the list leaves the text in the colour it already had.
        if (index < ColorList.size())
            TxtMessage->SetColor(ColorList[index]);
    }
    t->SetLocalScale(engine::Vector3::one() * scale);

    engine::Ref<engine::Transform> self(t);
    engine::Tweens::MoveY(t, pos.y + 1.5f, time).OnComplete([self] {
        if (self)
            PoolUtils::Despawn(self.Get());
    });
    // With time 0.5 the shrink starts at 0.325 s and needs another 0.5 s, so the rise ends first
    // and the label returns to the pool partly shrunk.
    engine::Tweens::Scale(t, 0.0f, time).SetDelay(0.65f * time);
}
