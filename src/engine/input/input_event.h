// What the window, the driver or an automatic player tells the game about fingers and keys.
#pragma once

#include <string>
#include <variant>

#include "engine/render/geometry.h"

namespace lorvane::inline engine {

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Down, Home, End, Space };

// Mouse and touch are one pointer. Positions are screen pixels from the bottom left.
struct PointerMoved {
  Vec2 Position;
};
struct PointerPressed {
  Vec2 Position;
};
struct PointerReleased {
  // The press ended without the player's doing, as when the window loses focus: no click, tap or swipe.
  bool Interrupted = false;
};
struct WheelTurned {
  Vec2 Notches;
};
struct KeyStruck {
  Key Which;
};
struct TextEntered {
  std::string Text;
};

using InputEvent =
    std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyStruck, TextEntered>;

}  // namespace lorvane::inline engine
