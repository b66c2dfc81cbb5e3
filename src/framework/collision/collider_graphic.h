#pragma once
// Hit shapes on flat UI targets (the cat's mouth, the soap area, a tooth). Each shape enters
// the one registry while it is live, so a drop point can be tested against every target of
// the wanted layers without physics.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

class ColliderGraphic : public engine::Component {
 public:
  std::string id;
  int layer = 0;  // 0..31

  void Fields(engine::FieldVisitor& v) override {
    v.Field("id", id);
    v.Field("layer", layer);
  }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Whether the world point lies inside the shape.
  virtual bool Result(engine::Vec2) const { return false; }
  bool PassesMask(std::uint32_t mask) const;

  // On a screen `ratio` times taller than the layout the UI is drawn smaller, and so must the
  // shape be: divides its sizes by the ratio, once per shape, only when the ratio is above 1.
  void ApplyTallScreen(float ratio);

 protected:
  // |lossy scale| of the shape, both axes.
  engine::Vec2 AbsScale() const;
  // Called at the shape's first frame: fits it at the loading screen's data step.
  void FitTallScreen();
  virtual void ShrinkBy(float) {}

 private:
  bool _fitted = false;
};

// The registry of live shapes, in the order they last became live.
struct ManagerGraphic {
  static inline std::vector<engine::Ref<ColliderGraphic>> Colliders;

  static void Add(ColliderGraphic& collider);
  static void Remove(ColliderGraphic& collider);
};

struct PhysicGraphic {
  // The first registered shape of a layer in `mask` that contains `point`, or null.
  static ColliderGraphic* FindCast(engine::Vec2 point, std::uint32_t mask);
};
