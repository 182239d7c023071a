// Takes pictures with no display, through the same renderer as the window.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/video_system.h"

namespace lorvane::inline engine {

class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(const Font& font) : renderer_(*window_, font) {}

  Bitmap Capture(const DrawList& list, Vec2i pixelSize) { return renderer_.Capture(list, pixelSize); }

 private:
  VideoSystem video_{VideoSystem::Output::Offscreen};
  WindowHandle window_ = video_.OpenWindow("", {1, 1});
  Renderer renderer_;
};

}  // namespace lorvane::inline engine
