#pragma once
// A small UI scene built in code: a canvas and helpers to place elements on it in layout
// pixels (centre-anchored, so a position is measured from the middle of the layout).
#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/sprite_renderer.h"
#include "platform/scene/ui/text.h"

namespace engine::test {

class SceneFixture {
 public:
  explicit SceneFixture(std::string assetDir = DefaultAssetDir()) : engine_(Settings(std::move(assetDir))) {
    canvas_ = &world().CreateObject("Canvas");
    canvas_->AddComponent<Canvas>();
  }

  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  Object& canvas() { return *canvas_; }

  Object& Element(const std::string& name, Vec2 centreOffset, Vec2 size, Object* parent = nullptr) {
    Object& o = world().CreateObject(name, parent ? parent : canvas_);
    o.transform().SetAnchoredPosition(centreOffset);
    o.transform().SetSizeDelta(size);
    return o;
  }
  // Stretched over the whole parent.
  Object& FullScreen(const std::string& name, Object* parent = nullptr) {
    Object& o = Element(name, {0, 0}, {0, 0}, parent);
    RectData& r = o.transform().mutableRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    return o;
  }
  Image& AddImage(Object& o, Color color, std::string sprite = {}) {
    Image& img = o.AddComponent<Image>();
    img.color = color;
    img.sprite = std::move(sprite);
    return img;
  }

 private:
  static EngineSettings Settings(std::string assetDir) {
    EngineSettings s;
    s.assetDir = std::move(assetDir);
    return s;
  }
  Engine engine_;
  Object* canvas_ = nullptr;
};

}  // namespace engine::test
