#pragma once
// Small builders for the scene content the scene builders share: interface canvases, panels,
// labels and buttons, the drawn parts of models and props, the main camera and the sun.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Image;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace SceneKit {

// The interface's colours: the screens, popups, HUD and mode panels take them from here, so a slot,
// a price or a track looks the same on every screen.
namespace Palette {
inline constexpr engine::Color Dialog = engine::Color::Hex(0x1f2933);        // dialog bodies
inline constexpr engine::Color Slate = engine::Color::Hex(0x263238);         // slots, dial holes
inline constexpr engine::Color Track = engine::Color::Hex(0x37474f);         // progress tracks, dark buttons
inline constexpr engine::Color Steel = engine::Color::Hex(0x546e7a);         // refused or empty places
inline constexpr engine::Color Muted = engine::Color::Hex(0xb0bec5);         // secondary text
inline constexpr engine::Color Gold = engine::Color::Hex(0xffc107);          // prices, rewards, progress
inline constexpr engine::Color Green = engine::Color::Hex(0x43a047);         // go, done, health
inline constexpr engine::Color Shade = engine::Color::Hex(0x000000, 0.35f);  // bars over the view

// `color` at opacity `alpha`.
constexpr engine::Color Faded(engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
}  // namespace Palette

// A screen canvas at the top of the scene (reference resolution 1920 x 1080).
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder = 0);
// A rectangle at `position` (pivot relative to the parent's centre, canvas units) of `size`; an
// image of `color` unless the colour is fully transparent.
engine::GameObject* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color);
// A panel stretched over the whole parent.
engine::GameObject* FullPanel(engine::Transform* parent, const std::string& name, engine::Color color);
engine::GameObject* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, engine::Vector2 size, int fontSize);
// A button with a centred caption, press feedback and the click cue; `onClick` runs on each click.
engine::GameObject* Button(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick);
// A label, answered as its text component.
engine::Text* Text(engine::Transform* parent, const std::string& name, const std::string& text,
                   engine::Vector2 position, engine::Vector2 size, int fontSize);
// A square picture of the interface's icon atlas in `color` that lets touches through.
engine::GameObject* Icon(engine::Transform* parent, const std::string& name, std::string_view sprite,
                         engine::Vector2 position, float size, engine::Color color = engine::Color::white());
// A canvas drawn in the world over an actor: the child `name` of `parent` at `at` (local), `size`
// canvas units of `scale` world units each.
engine::GameObject* WorldCanvas(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                                engine::Vector2 size, float scale);

// A countdown over an actor on a world canvas: the hidden-able "Icon", a dark disc with a ring of
// `Ring` that fills clockwise from the top (answered as `Fill`, empty), a hole and the mark in it.
struct DialLook {
    float Size = 120.0f;
    engine::Color Ring;
    std::string MarkName;
    std::string_view MarkSprite;
    engine::Color MarkColor;
};
struct Dial {
    engine::GameObject* Icon = nullptr;
    engine::Image* Fill = nullptr;
};
Dial CountdownDial(engine::GameObject& canvas, const DialLook& look);
// A dialog: `root` spans its canvas and gets the PopupBase with a body ("PanelMain") of `bodySize`
// and, when `dim`, a dim overlay ("Fade") behind it, both hidden.
PopupBase* Popup(engine::GameObject* root, engine::Vector2 bodySize, bool dim = true);
// An empty object under `canvas` to carry a dialog.
engine::GameObject* Root(engine::Transform& canvas, const std::string& name);
// Across the top of a dialog's body: its bold "Title" (none when empty) and, when `onClose` is set,
// the "ButtonClose" in the top right corner.
void FrameTop(engine::Transform& body, engine::Vector2 bodySize, const std::string& title,
              std::function<void()> onClose);

// A dialog under `canvas`: the object `name` with the dialog behaviour `Dialog` (a scene singleton
// with a `PopupBase` field and Hide()), its frame (Popup), its title and a close button that hides
// it. Answers the dialog; its body is `PopupBase->PanelMain`.
template <class Dialog>
Dialog* PopupFrame(engine::Transform& canvas, const std::string& name, engine::Vector2 bodySize,
                   const std::string& title, bool dim = true) {
    engine::GameObject* root = Root(canvas, name);
    auto* dialog = root->AddComponent<Dialog>();
    dialog->PopupBase = Popup(root, bodySize, dim);
    FrameTop(*dialog->PopupBase->PanelMain, bodySize, title, [] {
        if (Dialog* live = Dialog::Existing())
            live->Hide();
    });
    return dialog;
}
// Draws `mesh` on `g` with one material per submesh; answers the renderer.
engine::MeshRenderer* Draw(engine::GameObject& g, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials);
// A part of a model or prop: the child `name` of `parent` at `at`, turned by `euler` (both local),
// drawing `mesh` with `materials`.
engine::GameObject* MeshChild(engine::GameObject& parent, const std::string& name,
                              std::shared_ptr<engine::Mesh> mesh,
                              std::vector<std::shared_ptr<engine::Material>> materials,
                              engine::Vector3 at = {}, engine::Vector3 euler = {});

engine::GameObject* MainCamera(engine::Vector3 position, engine::Vector3 euler);
engine::GameObject* Sun(engine::Vector3 euler, engine::Color color, float intensity);

}  // namespace SceneKit
