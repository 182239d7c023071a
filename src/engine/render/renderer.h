// Draws into a window through SDL: with OpenGL where there is one, in software otherwise.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/video_system.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace lorvane::inline engine {

class Batcher;
class Font;
struct Texture;

class Renderer {
 public:
  // The window must outlive the renderer.
  Renderer(SDL_Window& window, const Font& font);
  ~Renderer();

  Vec2i OutputSize() const;
  // False, and the window keeps its last frame, while a picture is still being read for this one: draw
  // again next frame.
  bool Present(const DrawList& list);
  // Draws off screen and reads the result back.
  Bitmap Capture(const DrawList& list, Vec2i pixelSize);

 private:
  // False if it waits for a picture, and then draws nothing.
  bool Draw(Batcher& batcher, const DrawList& list, Vec2i pixelSize, SDL_Texture* target,
            bool mayWait = false);
  void Upload(Texture& texture);
  std::shared_ptr<SDL_Texture> CreateTexture(Vec2i size, int access) const;

  const Font& font_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device_;
  std::unique_ptr<Batcher> batcher_;
};

}  // namespace lorvane::inline engine
