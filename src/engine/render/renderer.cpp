/*
 * Draws a list through SDL, into the window or into a texture that is read back. Draw has the
 * batcher turn the list into batches, uploads the textures they use, then clears the target and
 * draws the batches in order. Upload calls Draw again for a recorded picture that has no texture
 * yet, so drawing can nest, and the inner drawing changes the device's current target.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/render/batcher.h"

namespace lorvane::inline engine {
namespace {

SDL_Renderer* OpenDevice(SDL_Window& window) {
  // Both kinds must support drawing into textures, which Capture and recordings depend on.
  for (const Uint32 kind : {SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE}) {
    if (SDL_Renderer* device = SDL_CreateRenderer(&window, -1, kind | SDL_RENDERER_TARGETTEXTURE))
      return device;
  }
  throw DisplayError(std::string("Nothing can draw on this display: ") + SDL_GetError());
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const Font& font)
    : font_(font),
      device_(OpenDevice(window), SDL_DestroyRenderer),
      batcher_(std::make_unique<Batcher>(font)) {}

// Defined here because destroying the unique_ptr needs the whole Batcher, which the header only
// declares.
Renderer::~Renderer() = default;

Vec2i Renderer::OutputSize() const {
  Vec2i size{0};
  SDL_GetRendererOutputSize(device_.get(), &size.x, &size.y);
  return size;
}

bool Renderer::Present(const DrawList& list) {
  // Only this call lets the batcher wait for a picture; Capture and recordings use the default.
  if (!Draw(*batcher_, list, OutputSize(), nullptr, true)) return false;
  SDL_RenderPresent(device_.get());
  return true;
}

Bitmap Renderer::Capture(const DrawList& list, Vec2i pixelSize) {
  const std::shared_ptr<SDL_Texture> target = CreateTexture(pixelSize, SDL_TEXTUREACCESS_TARGET);
  if (!target) throw DisplayError(std::string("No picture of that size can be drawn: ") + SDL_GetError());
  Draw(*batcher_, list, pixelSize, target.get());
  Bitmap picture(pixelSize);
  // SDL reads from the current target, so this has to come before the window is made the target
  // again.
  SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.BytesPerRow());
  SDL_SetRenderTarget(device_.get(), nullptr);
  return picture;
}

bool Renderer::Draw(Batcher& batcher, const DrawList& list, Vec2i pixelSize, SDL_Texture* target,
                    bool mayWait) {
  const std::span<const Batcher::Batch> batches = batcher.Build(list, pixelSize, mayWait);
  // Leaves before the device is touched, so the last frame stays as it was.
  if (!batcher.IsComplete()) return false;
  // Uploading comes first, since a recording is drawn into a target of its own.
  for (const Batcher::Batch& batch : batches) Upload(*batch.Source);

  const Pixel background = Pixel::From(list.Background);
  // Set only after the uploads, because drawing a recording leaves its own texture as the target.
  SDL_SetRenderTarget(device_.get(), target);
  SDL_SetRenderDrawColor(device_.get(), background.R, background.G, background.B, background.A);
  SDL_RenderClear(device_.get());
  for (const Batcher::Batch& batch : batches) {
    // Without its texture a batch would be drawn by SDL as plain coloured triangles, so it is left
    // out.
    if (batch.Indices.empty() || !batch.Source->OnDevice) continue;
    constexpr int Stride = sizeof(Batcher::DeviceVertex);
    const Batcher::DeviceVertex& first = batch.Vertices.front();
    // Position, tint and uv lie in the same vertex struct, so each pointer starts in the first
    // vertex and steps by its full size.
    SDL_RenderGeometryRaw(device_.get(), static_cast<SDL_Texture*>(batch.Source->OnDevice.get()),
                          &first.Position.x, Stride, reinterpret_cast<const SDL_Color*>(&first.Tint), Stride,
                          &first.Uv.x, Stride, static_cast<int>(batch.Vertices.size()), batch.Indices.data(),
                          static_cast<int>(batch.Indices.size()), sizeof(int));
  }
  return true;
}

void Renderer::Upload(Texture& texture) {
  if (texture.Recorded) {
    // A recording is drawn once, and its texture is then reused.
    if (texture.OnDevice) return;
    const std::shared_ptr<SDL_Texture> target =
        CreateTexture(texture.Recorded->PixelSize, SDL_TEXTUREACCESS_TARGET);
    texture.OnDevice = target;
    // The frame being drawn still needs its own batches and atlas.
    Batcher spare(font_, *batcher_);
    // If the texture could not be made, OnDevice stays null, and the next upload tries again.
    if (target) Draw(spare, texture.Recorded->List, texture.Recorded->PixelSize, target.get());
    return;
  }

  if (!texture.OnDevice) texture.OnDevice = CreateTexture(texture.Size, SDL_TEXTUREACCESS_STATIC);
  // Taking the list leaves it empty, so a patch is sent once and later frames send only what has
  // changed since.
  for (const Texture::Patch& patch : std::exchange(texture.Stale, {})) {
    const Vec2i size = patch.Pixels->Size();
    const SDL_Rect area{patch.Corner.x, patch.Corner.y, size.x, size.y};
    SDL_UpdateTexture(static_cast<SDL_Texture*>(texture.OnDevice.get()), &area, patch.Pixels->Data(),
                      patch.Pixels->BytesPerRow());
  }
}

std::shared_ptr<SDL_Texture> Renderer::CreateTexture(Vec2i size, int access) const {
  SDL_Texture* const texture =
      SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The deleter travels with the pointer, so the texture is destroyed when its last holder lets
  // go.
  return {texture, SDL_DestroyTexture};
}

}  // namespace lorvane::inline engine
