/*
 * Keeps a growing pool of slots and pages copied from templates and shows as many as asked. Build
 * first has MakeSlot add what is lacking, which gets each slot's holder from Page, then places and
 * shows or hides everything in the pool. A slot's index in _slots decides its page and its cell,
 * so the order of that list must not change.
 */
#include "framework/widgets/paged_grid.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace {

// Reads the same kind of position that Place writes, so a template's place carries over to its
// copies.
engine::Vec2 PositionOf(const engine::Object& o) {
  const engine::Transform& t = o.transform();
  return t.IsRect() ? t.AnchoredPosition() : t.LocalPosition().xy();
}

void Place(engine::Object& o, engine::Vec2 at) {
  engine::Transform& t = o.transform();
  if (t.IsRect()) t.SetAnchoredPosition(at);
  else t.SetLocalPosition({at.x, at.y, t.LocalPosition().z});
}

}  // namespace

void PagedGrid::Fields(engine::FieldVisitor& v) {
  v.Field("slotTemplate", slotTemplate);
  v.Field("pageTemplate", pageTemplate);
  v.Field("content", content);
  v.Field("slotsPerPage", slotsPerPage);
  v.Field("columns", columns);
  v.Field("slotStep", slotStep);
  v.Field("pageStep", pageStep);
}

// With INT_MAX an index divided by it is 0 and the remainder is the index itself, so the unpaged
// grid needs no case of its own.
int PagedGrid::PerPage() const { return slotsPerPage > 0 ? slotsPerPage : INT_MAX; }

int PagedGrid::PagesFor(int slots) const {
  if (slots <= 0) return 0;
  // Rounds up: 9 slots at 4 to a page give (9 + 3) / 4 = 3 pages. Tests slotsPerPage itself, since
  // adding to PerPage()'s INT_MAX would overflow.
  return slotsPerPage > 0 ? (slots + slotsPerPage - 1) / slotsPerPage : 1;
}

void PagedGrid::Build(int slots) {
  slots = std::max(slots, 0);
  // Stops at the first slot that cannot be had, so the counts kept below tell what is shown, not
  // what was asked for.
  int made = 0;
  while (made < slots && MakeSlot(made)) ++made;
  int pages = PagesFor(made);
  // Placed at every build, so a layout changed at run time (a shop fitting its columns to the
  // screen) takes hold.
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    engine::Object* page = _pages[i].Get();
    if (!page) continue;
    if (const engine::Object* source = pageTemplate.Get()) Place(*page, PositionOf(*source) + pageStep * float(i));
    page->SetActive(int(i) < pages);
  }
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    engine::Object* slot = _slots[i].Get();
    if (!slot) continue;
    if (int(i) < made) Place(*slot, SlotPosition(int(i)));
    slot->SetActive(int(i) < made);
  }
  _slotsShown = made;
  _pagesShown = pages;
}

engine::Vec2 PagedGrid::SlotPosition(int index) const {
  const engine::Object* source = slotTemplate.Get();
  engine::Vec2 first = source ? PositionOf(*source) : engine::Vec2{};
  int page = index / PerPage();
  int onPage = index % PerPage();
  int across = std::max(columns, 1);
  // With 3 columns, slot 4 of a page is 4 % 3 = 1 step across and 4 / 3 = 1 row on.
  engine::Vec2 at = first + engine::Vec2{slotStep.x * float(onPage % across), slotStep.y * float(onPage / across)};
  // Without page objects the pages are only steps along the content.
  return pageTemplate ? at : at + pageStep * float(page);
}

engine::Object* PagedGrid::Page(int page) {
  engine::Object* holder = content ? content.Get() : &gameObject();
  engine::Object* source = pageTemplate.Get();
  if (!source) return holder;
  // Makes the pages before it as well, so an index in _pages is the page's number.
  while (int(_pages.size()) <= page) {
    engine::Object* copy = gameObject().world().Instantiate(*source, holder);
    if (!copy) return nullptr;
    copy->name = "Page" + std::to_string(_pages.size());
    _pages.emplace_back(*copy);
  }
  return _pages[std::size_t(page)].Get();
}

engine::Object* PagedGrid::MakeSlot(int index) {
  if (index < int(_slots.size())) return _slots[std::size_t(index)].Get();
  engine::Object* source = slotTemplate.Get();
  if (!source) {
    engine::Log::Warning("PagedGrid " + gameObject().Path() + " has no slot template; no slot is shown");
    return nullptr;
  }
  engine::Object* holder = Page(index / PerPage());
  if (!holder) return nullptr;
  engine::Object* copy = gameObject().world().Instantiate(*source, holder);
  if (!copy) return nullptr;
  // Numbered within its page when there are page objects: at 4 to a page, index 5 becomes Slot1 of
  // the second page.
  copy->name = "Slot" + std::to_string(pageTemplate ? index % PerPage() : index);
  _slots.emplace_back(*copy);
  return copy;
}
