// The wardrobe shop's tabs and its grid: which group and part are chosen, the "new" badges, and
// the item views laid out in rows that fill the scroll view's width.
#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/game_utils.h"
#include "core/wardrobe.h"
#include "framework/object_tweens.h"
#include "framework/services_door.h"
#include "framework/widgets/scroll_view.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/world.h"
#include "shared/panels/fashion_shop.h"
#include "shared/panels/fashion_shop_grid.h"
#include "shared/panels/fashion_shop_item.h"
#include "shared/sprite_size.h"

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* p = o.Get()) p->SetActive(shown);
}

// Moves the top edge of a stretched rectangle, keeping its bottom edge: Unity's offsetMax.y.
void SetTopOffset(engine::Object& o, float top) {
  // The bottom edge is worked out first, then size and position are set from it, since changing
  // the size alone would move both edges unless the pivot is at the bottom. With position -50,
  // size -100 and pivot 0.5 the bottom is 0; a top of -150 gives size -150 and position -75.
  engine::RectData& r = o.transform().mutableRect();
  float bottom = r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y;
  r.sizeDelta.y = top - bottom;
  r.anchoredPosition.y = bottom + r.sizeDelta.y * r.pivot.y;
}

}  // namespace

// One gap is set aside first, because there is one more gap than columns. For width 700, item 200
// and spacing 20, 680 holds three steps of 220, so there are 3 columns; the 100 left over makes
// four gaps of 25.
FashionGrid FashionGrid::Fit(float width, float itemWidth, float spacing) {
  FashionGrid grid;
  const float fit = width - spacing;
  // The test keeps a zero or negative step out of the division; the result 0 then falls back to
  // one column below.
  grid.columns = itemWidth + spacing > 0 ? int((fit - std::fmod(fit, itemWidth + spacing)) / (itemWidth + spacing)) : 0;
  if (grid.columns < 1) {
    engine::Log::Warning("FashionShop: the scroll view is narrower than one item; one column is used");
    grid.columns = 1;
  }
  grid.spacingX = (width - itemWidth * float(grid.columns)) / float(grid.columns + 1);
  return grid;
}

// Rows are rounded up: 7 items in 3 columns take 3 rows, and with height 200 and spacing 100 the
// result is 50 + 3 * 300 = 950. No items leave just the half gap of 50.
float FashionGridHeight(std::size_t count, int columns, float itemHeight, float spacingY) {
  std::size_t perRow = std::size_t(std::max(1, columns));
  std::size_t rows = (count + perRow - 1) / perRow;
  return spacingY / 2 + float(rows) * (itemHeight + spacingY);
}

// Returns a pointer into the live catalogue, so changes made through it are seen by the whole
// shop; null while no valid group is chosen.
FashionPartGroup* FashionShop::Group() const {
  auto& groupsData = GameState::Current().Wardrobe().MutableFashionData().groups;
  return _groupId >= 0 && _groupId < int(groupsData.size()) ? &groupsData[std::size_t(_groupId)] : nullptr;
}

FashionPart* FashionShop::Part() const {
  FashionPartGroup* g = Group();
  if (!g || _partId < 0 || _partId >= int(g->fashionParts.size())) return nullptr;
  return &g->fashionParts[std::size_t(_partId)];
}

// The frame's size counts before the view's own. Layout, content height and sliding all take their
// measure from here, so they agree.
engine::Vec2 FashionShop::ItemSize() const {
  FashionShopItem* t = item.Get();
  if (!t) return {0, 0};
  engine::Image* frame = t->bg.Get();
  return frame ? frame->transform().Size() : t->transform().Size();
}

// Makes one set of views, enough for the largest part, which is reused for each part chosen. It
// expects _items to be empty, since it appends, and replaces the configured _spacingX with the
// fitted gap.
void FashionShop::InitializeItems() {
  FashionShopItem* templateItem = item.Get();
  engine::Object* c = content.Get();
  engine::Object* s = scroll.Get();
  if (!templateItem || !c || !s) {
    engine::Log::Warning("FashionShop: the grid lacks its item, content or scroll view; no items shown");
    return;
  }
  std::size_t n = 0;
  for (const auto& g : GameState::Current().Wardrobe().FashionData().groups)
    for (const auto& p : g.fashionParts) n = std::max(n, p.fashions.size());

  const engine::Vec2 size = ItemSize();
  const float w = size.x, h = size.y;
  const FashionGrid grid = FashionGrid::Fit(s->transform().Size().x, w, _spacingX);
  _numCount = grid.columns;
  _spacingX = grid.spacingX;

  for (std::size_t i = 0; i < n; ++i) {
    engine::Object* view = gameObject().world().Instantiate(templateItem->gameObject(), c);
    if (!view) continue;
    view->name = "Item" + std::to_string(i);
    engine::RectData& r = view->transform().mutableRect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0.5f, 0.5f};
    // _numCount is at least 1 here because Fit never returns fewer columns, so the division is
    // sound.
    int column = int(i) % _numCount, row = int(i) / _numCount;
    // Positions are item centres measured from the content's top left corner, with y going down as
    // negative. With width 200 and gap 25, column 1 sits at 100 + 25 + 225 = 350. The vertical
    // step must match FashionGridHeight and SlideToRow.
    r.anchoredPosition = {w / 2 + _spacingX + float(column) * (w + _spacingX),
                          -(h / 2 + _spacingY / 2) - float(row) * (h + _spacingY)};
    view->SetActive(true);
    if (auto* v = view->GetComponent<FashionShopItem>()) _items.push_back(v);
  }
  SetContentHeight(n);
}

void FashionShop::SetContentHeight(std::size_t count) {
  engine::Object* c = content.Get();
  if (!c) return;
  c->transform().SetSizeDelta({0, FashionGridHeight(count, _numCount, ItemSize().y, _spacingY)});
}

void FashionShop::ButtonSelectGroup(int id) {
  if (id == _groupId) return;
  auto& data = GameState::Current().Wardrobe().FashionData();
  if (id < 0 || id >= int(data.groups.size())) {
    engine::Log::Warning("FashionShop: no group " + std::to_string(id));
    return;
  }
  _groupId = id;
  engine::Object* tab = id < int(groups.size()) ? groups[std::size_t(id)].Get() : nullptr;
  if (engine::Object* highlight = groupSelect.Get(); highlight && tab) {
    // Drawn behind the tab's picture.
    highlight->SetParent(tab, false);
    highlight->SetAsFirstSibling();
    highlight->transform().SetAnchoredPosition({0, 0});
    highlight->transform().SetLocalScale({1, 1, 1});
  }
  const FashionPartGroup& group = data.groups[std::size_t(id)];
  LogEvent("Click_" + GameUtils::Version() + "_Fashion_Shop_" + group.groupTitle);

  const std::size_t count = group.fashionParts.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    engine::Image* t = parts[i].Get();
    if (t) t->gameObject().SetActive(i < count);
    // The count is tested first, so fashionParts is not read past its end when the scene has more
    // tabs than the group has parts.
    if (i < partClicks.size()) Show(partClicks[i], i < count && !group.fashionParts[i].isClicked);
  }
  // One part needs no tabs: the grid takes their row.
  if (count < 2 && !parts.empty())
    if (engine::Image* t = parts[0].Get()) t->gameObject().SetActive(false);
  if (engine::Object* s = scroll.Get()) SetTopOffset(*s, count < 2 ? 0 : kPartRowOffset);
  // The part index is reset because the same number means another part in the new group; otherwise
  // ButtonSelectPart(0) would return early if part 0 was chosen before.
  _partId = -1;
  ButtonSelectPart(0);
}

// Switches the grid to another part: index and name first, then the item order, then the views,
// and last the scroll position. Each step reads what the earlier ones set.
void FashionShop::ButtonSelectPart(int id) {
  if (id == _partId) return;
  FashionPartGroup* group = Group();
  if (!group || id < 0 || id >= int(group->fashionParts.size())) {
    engine::Log::Warning("FashionShop: no part " + std::to_string(id) + " in this group");
    return;
  }
  for (std::size_t i = 0; i < parts.size() && i < group->fashionParts.size(); ++i) {
    engine::Image* tab = parts[i].Get();
    if (!tab) continue;
    const bool on = int(i) == id;
    tab->sprite = on ? partOn : partOff;
    if (engine::Object* picture = tab->gameObject().Child(0))
      if (auto* image = picture->GetComponent<engine::Image>())
        ShowSprite(*image, on ? group->fashionParts[i].iconOn : group->fashionParts[i].iconOff);
  }
  _partId = id;
  FashionPart& part = group->fashionParts[std::size_t(id)];
  // Both the index and the name must be set before ClickPart, which finds the part by one and
  // reports it by the other.
  _partName = part.partName;
  ClickPart();
  LogEvent("Click_" + GameUtils::Version() + "_Fashion_Shop_" + group->groupTitle + "_" +
                                      part.partTitle);
  // The old index refers to the previous part's list. It stays -1 unless DrawItem finds a worn
  // item in this part.
  _fashionId = -1;
  SortList();

  int wornRow = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (i >= _fashions.size()) {
      _items[i]->gameObject().SetActive(false);
      continue;
    }
    _items[i]->gameObject().SetActive(true);
    if (DrawItem(int(i))) wornRow = int(i) / _numCount;
  }
  SetContentHeight(_fashions.size());
  // The grid starts from the top and then slides to the worn item's row, or stays at row 0 if
  // nothing is worn.
  if (engine::Object* c = content.Get()) c->transform().SetAnchoredPosition({0, 0});
  SlideToRow(wornRow);
  LoadSkin(true);
}

// Clears the part's badge on its first visit. The group's badge goes only once every part in it
// has been visited. Group() cannot be null here, since Part() found a part through it.
void FashionShop::ClickPart() {
  FashionPart* part = Part();
  if (!part || part->isClicked) return;
  part->isClicked = true;
  GameState::Current().Wardrobe().FashionPartClick(_partName);
  if (_partId < int(partClicks.size())) Show(partClicks[std::size_t(_partId)], false);
  FashionPartGroup* group = Group();
  if (std::any_of(group->fashionParts.begin(), group->fashionParts.end(), [](const auto& p) { return !p.isClicked; }))
    return;
  group->isClicked = true;
  if (_groupId < int(groupClicks.size())) Show(groupClicks[std::size_t(_groupId)], false);
}

// Two passes put owned items before locked ones and keep catalogue order within each half: Locked,
// Unlocked, Locked, Using gives catalogue indexes 1, 3, 0, 2. This changes display indexes, so
// views must be drawn again afterwards.
void FashionShop::SortList() {
  _fashions.clear();
  FashionPart* part = Part();
  if (!part) return;
  for (Fashion& f : part->fashions)
    if (f.state != DataState::Locked) _fashions.push_back(&f);
  for (Fashion& f : part->fashions)
    if (f.state == DataState::Locked) _fashions.push_back(&f);
}

// The index must be within both _fashions and _items; the callers check this. Besides drawing, it
// records the worn item's index in _fashionId, but it does not reset that when no item is worn.
bool FashionShop::DrawItem(int i) {
  const Fashion& f = *_fashions[std::size_t(i)];
  FashionShopItem& view = *_items[std::size_t(i)];
  view.SetItemFashion(*this, i, f.icon);
  const bool worn = f.state == DataState::Using;
  const std::string frame = fashionStates.empty() ? std::string()
                            : worn                ? fashionStates.front()
                                                  : fashionStates[std::min<std::size_t>(2, fashionStates.size() - 1)];
  view.SetState(frame, f.state, f.unlockedValue);
  if (worn) _fashionId = i;
  return worn;
}

// Draws the present order again without sorting or changing which views are active, so it suits
// changes of state or balance within one part.
void FashionShop::RefreshList(bool scrollRun) {
  int wornRow = 0;
  for (std::size_t i = 0; i < _fashions.size() && i < _items.size(); ++i)
    if (DrawItem(int(i))) wornRow = int(i) / _numCount;
  if (scrollRun) SlideToRow(wornRow);
}

void FashionShop::SlideToRow(int row) {
  engine::Object* c = content.Get();
  if (!c) return;
  if (engine::Object* s = scroll.Get())
    if (auto* view = s->GetComponent<ScrollView>()) view->StopGlide();
  // An earlier slide is stopped so that two tweens do not pull the content to different rows. Row
  // 2 with height 200 and spacing 100 moves the content up by 600.
  _slide.Kill();
  _slide = TweenAnchoredPosition(*c, {0, (ItemSize().y + _spacingY) * float(row)}, 0.2f, engine::Ease::OutQuad);
}
