#pragma once
// One item of the wardrobe shop's grid: its frame and picture, the price badge that buys it
// (coins, gems, or a video for a free item), the lock on an item not owned yet and the small
// remove button on the worn one. The shop binds a view to the item at a display index.
#include <string>
#include <vector>

#include "core/fashion.h"
#include "framework/event.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ButtonScaleAnimation;
class FashionShop;

class FashionShopItem : public engine::Component {
 public:
  // Editor fields. The frame's rectangle is the view's; the second child of each price badge
  // holds its price.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Object> coin;
  engine::Ref<engine::Object> gem;
  engine::Ref<engine::Object> ads;     // the video badge of an item paid by watching one
  engine::Ref<engine::Object> locked;  // the lock on an item not owned yet
  engine::Ref<ButtonScaleAnimation> button;
  std::vector<engine::Ref<ButtonScaleAnimation>> btns;
  engine::Ref<ButtonScaleAnimation> close;

  void Fields(engine::FieldVisitor& v) override;

  // Taps on the picture try the item on (or wear it), on a badge buy it, on the remove button
  // take it off: each calls `shop` with display index `id`. The picture shows `avt`.
  void SetItemFashion(FashionShop& shop, int id, const std::string& avt);
  // Draws the frame `stateIcon`, the badge of a locked item (red while the money is short) and
  // the remove button of the worn one.
  void SetState(const std::string& stateIcon, DataState state, const DataStateLocked& stateLocked);

  // Reads for tests and the dump.
  int Id() const { return _id; }
  // The price text of a badge; null when the badge or its text is missing.
  engine::Text* PriceText(const engine::Ref<engine::Object>& badge) const;

 private:
  std::vector<Event<>::Subscription> _taps;
  int _id = -1;
};
