#pragma once
// A grid of slots on pages, made at run time from one slot template: Build(n) shows n slots,
// `slotsPerPage` to a page and `columns` to a row, copying the templates as more are needed.
// Copies start where their template stands (slot 0 of page 0) and step on from there; the
// steps are applied at every build, while a slot stays on the page it was made for. What a
// smaller build leaves over is hidden, not destroyed, so a slot may rebuild its own grid from
// inside its own handler.
#include <cstddef>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

class PagedGrid : public engine::Component {
 public:
  // Editor fields. The templates are inactive objects, never shown themselves.
  engine::Ref<engine::Object> slotTemplate;
  // Copied once a page; none: the slots go straight into `content`, each page `pageStep` on.
  engine::Ref<engine::Object> pageTemplate;
  engine::Ref<engine::Object> content;  // what holds the pages (a pager's strip); none: this object
  int slotsPerPage = 0;                 // 0: every slot on one page
  int columns = 1;
  engine::Vec2 slotStep;  // x: from a slot to the next in its row; y: from a row to the next
  engine::Vec2 pageStep;  // from a page to the next

  void Fields(engine::FieldVisitor& v) override;

  // Shows `slots` slots, in order, on PagesFor(slots) pages.
  void Build(int slots);
  int PagesFor(int slots) const;

  int SlotCount() const { return _slotsShown; }
  int PageCount() const { return _pagesShown; }
  // Every slot and page made so far, shown or not, in order.
  const std::vector<engine::Ref<engine::Object>>& Slots() const { return _slots; }
  const std::vector<engine::Ref<engine::Object>>& Pages() const { return _pages; }
  // The T of every slot made so far, in order (an empty handle where a slot has none).
  template <class T>
  std::vector<engine::Ref<T>> SlotsOf() const {
    std::vector<engine::Ref<T>> out;
    for (const auto& slot : _slots) out.emplace_back(slot ? slot->GetComponent<T>() : nullptr);
    return out;
  }

 private:
  int PerPage() const;
  engine::Vec2 SlotPosition(int index) const;
  engine::Object* Page(int page);
  engine::Object* MakeSlot(int index);

  std::vector<engine::Ref<engine::Object>> _slots;
  std::vector<engine::Ref<engine::Object>> _pages;
  int _slotsShown = 0;
  int _pagesShown = 0;
};
