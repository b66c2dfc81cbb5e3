/*
 * Turns swipes and arrow presses into one-page moves of a strip. currentPage and targetPos change
 * together, and the strip, the dots and the arrows are all set from them. Next and Previous glide
 * to the new target and raise OnChangePage, while Init and JumpToTab place the strip at once and
 * raise nothing. Awake has to record origin before those two run, because they compute the target
 * from it.
 */
#include "framework/widgets/page_swiper.h"

#include <cmath>

#include "framework/object_tweens.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"

void PageSwiper::Fields(engine::FieldVisitor& v) {
  v.Field("maxPage", maxPage);
  v.Field("currentPage", currentPage);
  v.Field("pageStep", pageStep);
  v.Field("levelPagesRect", levelPagesRect);
  v.Field("tweenTime", tweenTime);
  v.Field("ease", ease, {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "OutBack", "OutFlash"});
  v.Field("packList", packList);
  v.Field("pages", pages);
  v.Field("pageOn", pageOn);
  v.Field("pageOff", pageOff);
  v.Field("btnLeft", btnLeft);
  v.Field("btnRight", btnRight);
}

void PageSwiper::Awake() {
  if (engine::Object* strip = levelPagesRect.Get()) origin = strip->transform().LocalPosition();
  targetPos = {origin.x, origin.y, 0};
}

// A fifteenth of the screen's width replaces the field's default: 1080 across gives 72.
void PageSwiper::Start() { dragThreshould = engine::Engine::Current().camera().screenSize.x / 15; }

void PageSwiper::PlaceStrip() {
  // A glide still running would go on moving the strip away from the place set here.
  _tween.Kill();
  if (engine::Object* strip = levelPagesRect.Get()) strip->transform().SetLocalPosition(targetPos);
}

void PageSwiper::Init(int totalPack) {
  maxPage = totalPack;
  currentPage = 1;
  targetPos = {origin.x, origin.y, 0};
  PlaceStrip();
  UpdateIndicators();
  for (int i = 0; i < int(pages.size()); ++i)
    if (engine::Image* dot = pages[std::size_t(i)].Get()) dot->gameObject().SetActive(i < totalPack);
  for (int i = 0; i < int(packList.size()); ++i)
    if (engine::Object* page = packList[std::size_t(i)].Get()) page->SetActive(i < totalPack);
  UpdateArrows();
}

void PageSwiper::JumpToTab(int value) {
  currentPage = value;
  // Counted from origin, not from the present target: with origin x 0 and a step of -1080, page 3
  // puts the strip at -2160.
  targetPos = {origin.x + pageStep.x * float(value - 1), origin.y + pageStep.y * float(value - 1), 0};
  PlaceStrip();
  UpdateIndicators();
  UpdateArrows();
}

void PageSwiper::Next() {
  if (currentPage >= maxPage) return;
  ++currentPage;
  // Steps from the target rather than from where the strip is now, so a second flip in mid-glide
  // still ends on a whole page.
  targetPos = targetPos + pageStep;
  Move();
}

void PageSwiper::Previous() {
  if (currentPage <= 1) return;
  --currentPage;
  targetPos = targetPos - pageStep;
  Move();
}

void PageSwiper::Glide() {
  _tween.Kill();
  if (engine::Object* strip = levelPagesRect.Get()) _tween = TweenLocalPosition(*strip, targetPos, tweenTime, ease);
}

void PageSwiper::Move() {
  Glide();
  UpdateIndicators();
  // The handler runs before the arrows are set, so a maxPage it changes already counts for them.
  Invoke(OnChangePage, currentPage);
  UpdateArrows();
}

void PageSwiper::OnEndDrag(const engine::PointerEventData& e) {
  _dragging = false;
  float moved = e.position.x - e.pressPosition.x;
  if (std::fabs(moved) <= dragThreshould) {
    // Not far enough: the strip glides back to the page it shows.
    Glide();
    return;
  }
  // A finger moving right pulls the previous page into view.
  if (moved > 0) Previous();
  else Next();
}

void PageSwiper::UpdateIndicators() {
  for (int i = 0; i < int(pages.size()); ++i)
    if (engine::Image* dot = pages[std::size_t(i)].Get()) dot->sprite = currentPage == i + 1 ? pageOn : pageOff;
}

void PageSwiper::UpdateArrows() {
  if (engine::Object* left = btnLeft.Get()) left->SetActive(currentPage > 1);
  if (engine::Object* right = btnRight.Get()) right->SetActive(currentPage < maxPage);
}
