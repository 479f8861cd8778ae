#pragma once
// An image: a sprite (or plain colour without one) stretched over the rectangle, nine-sliced by the
// sprite's borders, or filled part-way — horizontally, vertically or radially (a clock sweep from
// the chosen edge) by `fillAmount` in [0, 1].
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

class Image final : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType type() const { return _type; }
    void SetType(ImageType t);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v);
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    Texture* mainTexture() const override;

protected:
    void Populate(const Rect& rect, std::vector<QuadVertex>& out) override;

private:
    void PopulateSliced(const Rect& rect, Rect uv, std::vector<QuadVertex>& out);
    void PopulateRadial(const Rect& rect, Rect uv, std::vector<QuadVertex>& out);

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
