/*
 * Reads a picture's own size from the engine's assets and sizes a UI image by it.
 */
#include "shared/sprite_size.h"

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"

std::optional<engine::Vec2> SpriteSize(const std::string& sprite) {
  if (sprite.empty()) return std::nullopt;
  return engine::Engine::Current().assets().PictureSize(sprite);
}

void ShowSprite(engine::Image& image, const std::string& sprite, float scale) {
  image.sprite = sprite;
  auto size = SpriteSize(sprite);
  if (!size) {
    engine::Log::Warning("Cannot read the size of " + sprite + "; " + image.gameObject().Path() + " keeps its size");
    return;
  }
  // A 200 by 100 picture at scale 0.5 gets a size of 100 by 50.
  image.transform().SetSizeDelta(*size * scale);
}
