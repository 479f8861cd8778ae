#pragma once
// Small builders for the scene content the scene builders share: interface canvases, panels,
// labels and buttons, the main camera and the sun.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace SceneKit {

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
// A button with a centred caption; `onClick` runs on each click.
engine::GameObject* Button(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick);
engine::GameObject* MainCamera(engine::Vector3 position, engine::Vector3 euler);
engine::GameObject* Sun(engine::Vector3 euler, engine::Color color, float intensity);

}  // namespace SceneKit
