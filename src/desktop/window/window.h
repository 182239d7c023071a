// The game's window, and its events put in the engine's terms.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/render/video_system.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace lorvane::inline engine {
class AppLifecycle;
class Input;
class Stage;
}  // namespace lorvane::inline engine

namespace lorvane::desktop {

// A point of the window's own, from its top left, as a pixel from the bottom left. On a high-density display
// a window's point covers several pixels.
Vec2 ToScreenPoint(Vec2 windowPoint, Vec2i windowSize, Vec2i pixelSize);
// A finger's place, given as shares of the window's width and height from its top left, as a pixel from the
// bottom left.
Vec2 FingerToScreenPoint(Vec2 share, Vec2i pixelSize);

class Window {
 public:
  // Hidden at first. Without a size it is a portrait that fits the screen. Throws DisplayError.
  explicit Window(std::optional<Vec2i> size);

  SDL_Window& Handle() const { return *window_; }
  // In the window's own points, which the desktop lays out and the mouse is told in.
  Vec2i Size() const;
  // On a high-density display this is more than the window's size.
  Vec2i PixelSize() const;
  void Show() const;

  void ForwardEvents(Stage& stage, AppLifecycle& lifecycle);

 private:
  void ForwardInput(const SDL_Event& event, Input& input);
  void ForwardFinger(const SDL_TouchFingerEvent& event, Input& input);
  void ForwardWindowEvent(const SDL_WindowEvent& event, Stage& stage, AppLifecycle& lifecycle);
  Vec2 ToScreenPoint(int x, int y) const;

  VideoSystem video_{VideoSystem::Output::Display};
  WindowHandle window_;
  // The touch device and finger that are the pointer while that finger is down. Other fingers meanwhile are
  // not heard, so that a hand resting on the screen neither moves nor ends a trace.
  std::optional<std::pair<std::int64_t, std::int64_t>> finger_;
  bool mouseHeld_ = false;
};

}  // namespace lorvane::desktop
