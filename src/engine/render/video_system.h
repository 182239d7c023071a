// Keeps SDL's video subsystem running and makes windows on it.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/render/geometry.h"

struct SDL_Window;

namespace lorvane::inline engine {

// There is no display, or nothing that can draw on it.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

class VideoSystem {
 public:
  enum class Output { Display, Offscreen };

  // Throws DisplayError.
  explicit VideoSystem(Output output);
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem();

  // Hidden at first. Throws DisplayError.
  WindowHandle OpenWindow(const char* title, Vec2i size) const;
  void ShowWindow(SDL_Window& window) const;
};

}  // namespace lorvane::inline engine
