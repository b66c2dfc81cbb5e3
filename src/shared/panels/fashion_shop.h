#pragma once
// The wardrobe shop: the cat on the left wearing what it owns, and a menu that slides in with
// the group tabs (kinds of clothing), the part tabs of the chosen group and a scrolling grid of
// the chosen part's items. Tapping a locked item tries it on without saving anything; its badge
// buys it with coins or gems, or with a video for a free one, and puts it on for good; tapping
// an owned item wears it; the small button on the worn item takes it off. Tabs and parts not
// looked at yet carry a "new" badge. The rules of the outfit are the wardrobe's (core/wardrobe).
#include <string>
#include <vector>

#include "core/fashion.h"
#include "framework/event.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "shared/panels/panel_virtual.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine
class ButtonScaleAnimation;
class FashionShopItem;

class FashionShop : public PanelVirtual {
 public:
  static constexpr engine::Ease kMenuEase = engine::Ease::OutFlash;  // the menu's slide in
  static constexpr float kPartRowOffset = -150;  // the scroll view's top below the part tabs

  // Editor fields.
  engine::Ref<engine::Object> btnBack;  // slides in from the left; its press closes the shop
  engine::Ref<engine::Object> btnBank;  // the shop's own bank button, if it has one
  engine::Ref<engine::Object> right;    // off the right edge: where the menu slides in from
  engine::Ref<engine::Object> menu;     // its first child is hidden while it slides
  engine::Ref<engine::Object> fog;      // holds off presses while the menu slides
  engine::Ref<engine::SkeletonGraphic> anim;
  // The shop's own balance labels, if it has them; the scene's money bar, drawn above every
  // panel, shows the balances too, and its bank button does the shop's ButtonBank while it is open.
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Object> groupSelect;
  std::vector<engine::Ref<engine::Object>> groups;
  std::vector<engine::Ref<engine::Object>> groupClicks;
  std::vector<engine::Ref<engine::Image>> parts;
  std::string partOn, partOff;
  std::vector<engine::Ref<engine::Object>> partClicks;
  engine::Ref<engine::Object> scroll;
  engine::Ref<engine::Object> content;
  engine::Ref<FashionShopItem> item;
  // Frames: the first for the worn item, the third for every other one.
  std::vector<std::string> fashionStates;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Open(Callback<> close) override;
  void ButtonClose() override;
  void UIAnimStart();
  void RefreshMoney();
  void LoadSkin(bool refresh);
  void DefaultAnimation();
  void RelaxAnimation();
  void HappyAnimation();
  void InitializeItems();
  void ButtonSelectGroup(int id);
  void ClickPart();
  void ButtonSelectPart(int id);
  void SortList();
  void RefreshList(bool scrollRun);
  void ButtonSelectFashion(int id);
  void ButtonUnlockFashion(int id);
  void ButtonClearFashion(int id);
  void ButtonBank();

  void DumpState(engine::Json& out) const override;
  // An analytics event, sent when the game has its services (ServicesDoor).
  static void LogEvent(const std::string& name);

  // Reads for tests and the dump.
  int GroupId() const { return _groupId; }
  int PartId() const { return _partId; }
  int FashionId() const { return _fashionId; }
  int NumCount() const { return _numCount; }
  float SpacingX() const { return _spacingX; }
  float SpacingY() const { return _spacingY; }
  const std::vector<std::string>& FashionSkin() const { return _fashionSkin; }
  const std::vector<FashionShopItem*>& Items() const { return _items; }
  // The selected part's items in display order (pointers into the wardrobe's catalogue).
  const std::vector<Fashion*>& Fashions() const { return _fashions; }

 private:
  void FirstActivation();
  void BindButtons();
  FashionPartGroup* Group() const;
  FashionPart* Part() const;
  engine::Vec2 ItemSize() const;
  // Binds and draws view i for item i; true when the item is the worn one.
  bool DrawItem(int i);
  void SlideToRow(int row);
  void SetContentHeight(std::size_t count);
  void PlayOnce(const char* animation);
  std::string CurrentAnimation() const;
  // The item bought or worn at display index id: pays (or has paid) and puts it on.
  void Purchase(int id);
  void Wear(int id, bool purchase);
  void OpenOutOfMoney(bool isCoin);
  Callback<> HideForBank();
  Callback<> ShowAfterBank();

  std::vector<FashionShopItem*> _items;
  std::string _partName;
  std::vector<Fashion*> _fashions;
  std::vector<std::string> _fashionSkin;
  int _groupId = -1;
  int _partId = -1;
  int _fashionId = -1;
  float _spacingX = 20;
  float _spacingY = 100;
  int _numCount = 1;
  bool _activated = false;
  engine::Vec2 _backPosition;  // the back button's place, E
  engine::Vec2 _menuPosition;  // the menu's place, O
  std::vector<Event<>::Subscription> _taps;
  engine::TweenHandle _slide;  // the grid sliding to the worn item's row
  Callback<> _barOpenBank, _barCloseBank;  // the money bar's bank actions from before the shop opened
  bool _lentBar = false;
};
