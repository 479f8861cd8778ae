#pragma once
namespace engine {

enum class MouseButton { Left, Middle, Right };

}  // namespace engine
