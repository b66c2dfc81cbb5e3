#pragma once
// A strip of pages flipped by a swipe or by arrows, with one indicator per page. The strip
// does not follow the finger: a swipe longer than the threshold flips one page, a shorter one
// lets the strip glide back.
#include <string>
#include <vector>

#include "framework/callback.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
}

class PageSwiper : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  int maxPage = 1;
  int currentPage = 1;  // from 1
  engine::Vec3 targetPos;
  engine::Vec3 pageStep{-1080, 0, 0};
  engine::Ref<engine::Object> levelPagesRect;
  float tweenTime = 0.3f;
  engine::Ease ease = engine::Ease::OutSine;
  std::vector<engine::Ref<engine::Object>> packList;
  float dragThreshould = 72;
  std::vector<engine::Ref<engine::Image>> pages;
  std::string pageOn;
  std::string pageOff;
  engine::Ref<engine::Object> btnLeft;
  engine::Ref<engine::Object> btnRight;
  engine::Vec3 origin;
  Callback<int> OnChangePage;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  // Hidden mid-swipe, the end of the drag never comes.
  void OnDisable() override { _dragging = false; }

  void Init(int totalPack);
  void JumpToTab(int value);
  void Next();
  void Previous();

  void OnBeginDrag(const engine::PointerEventData&) override { _dragging = true; }
  void OnDrag(const engine::PointerEventData&) override {}
  void OnEndDrag(const engine::PointerEventData& e) override;
  // A swipe is under way: a button on a page it started on takes no click from it.
  bool Dragging() const { return _dragging; }

 private:
  void Move();
  void Glide();
  void PlaceStrip();
  void UpdateIndicators();
  void UpdateArrows();

  engine::TweenHandle _tween;
  bool _dragging = false;
};
