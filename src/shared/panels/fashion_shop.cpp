// The wardrobe shop's opening, its balances, and the cat on show: its skins and animations.
#include "shared/panels/fashion_shop.h"

#include "core/game_state.h"
#include "framework/audio/audio_manager.h"
#include "framework/services_door.h"
#include "framework/object_tweens.h"
#include "framework/tween_extensions.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/cat/cat_body.h"
#include "shared/cat/happy_cat.h"
#include "shared/money.h"
#include "shared/panels/fashion_shop_item.h"

void FashionShop::Fields(engine::FieldVisitor& v) {
  v.Field("btnBack", btnBack);
  v.Field("btnBank", btnBank);
  v.Field("right", right);
  v.Field("menu", menu);
  v.Field("fog", fog);
  v.Field("anim", anim);
  v.Field("coinText", coinText);
  v.Field("gemText", gemText);
  v.Field("groupSelect", groupSelect);
  v.Field("groups", groups);
  v.Field("groupClicks", groupClicks);
  v.Field("parts", parts);
  v.Field("partOn", partOn);
  v.Field("partOff", partOff);
  v.Field("partClicks", partClicks);
  v.Field("scroll", scroll);
  v.Field("content", content);
  v.Field("item", item);
  v.Field("fashionStates", fashionStates);
}

void FashionShop::Awake() {
  // Where the back button and the menu come to rest: the slides start from elsewhere.
  if (engine::Object* b = btnBack.Get()) _backPosition = b->transform().AnchoredPosition();
  if (engine::Object* m = menu.Get()) _menuPosition = m->transform().AnchoredPosition();
  if (FashionShopItem* i = item.Get()) i->gameObject().SetActive(false);
  BindButtons();
}

// Connects the buttons to their handlers and keeps the subscriptions in _taps. Each handler is
// wrapped with a reference to the shop, so a tap does not reach a shop that has gone. A missing
// object, or one without a ButtonScaleAnimation, is skipped without shifting the numbers of the
// others.
void FashionShop::BindButtons() {
  engine::Ref<FashionShop> self(*this);
  auto bind = [&](engine::Object* o, auto handler) {
    ButtonScaleAnimation* b = o ? o->GetComponent<ButtonScaleAnimation>() : nullptr;
    if (b) _taps.push_back(b->OnClick().Listen(engine::WhileAlive(self, handler)));
  };
  bind(btnBack.Get(), [](FashionShop& s) { s.ButtonClose(); });
  bind(btnBank.Get(), [](FashionShop& s) { s.ButtonBank(); });
  // The index is captured by value, so each button keeps its own number after the loop has ended.
  for (int i = 0; i < int(groups.size()); ++i) bind(groups[i].Get(), [i](FashionShop& s) { s.ButtonSelectGroup(i); });
  for (int i = 0; i < int(parts.size()); ++i) {
    engine::Image* tab = parts[i].Get();
    bind(tab ? &tab->gameObject() : nullptr, [i](FashionShop& s) { s.ButtonSelectPart(i); });
  }
}

// Brings the shop up to date with the saved state each time it opens: the balances, the outfit and
// the pose first, then the list. Until _activated is set, FirstActivation also sets up the items
// and selects a group.
void FashionShop::Open(Callback<> close) {
  PanelVirtual::Open(std::move(close));
  UIAnimStart();
  RefreshMoney();
  LoadSkin(true);
  DefaultAnimation();
  if (_groupId >= 0) {
    // Drops the piece chosen on an earlier visit, in step with LoadSkin(true), which has just put
    // the saved outfit back on the cat.
    _fashionId = -1;
    SortList();
    RefreshList(true);
  } else if (!_fashions.empty()) {
    RefreshList(false);
  }
  if (!_activated) FirstActivation();
  // The scene's money bar opens the bank over the shop as the shop's own bank button would.
  Money* bar = Money::Instance;
  // Lends only once: a second Open without a close between would store the shop's own actions as
  // the bar's, and closing would then hand those back.
  if (bar && !_lentBar) {
    _lentBar = true;
    _barOpenBank = bar->OpenBankAction();
    _barCloseBank = bar->CloseBankAction();
    bar->SetEventMoney(HideForBank(), ShowAfterBank());
  }
}

// Returns the bar's own bank actions before the panel closes. If the bar has gone meanwhile, the
// stored actions are simply dropped.
void FashionShop::ButtonClose() {
  if (Money* bar = Money::Instance; bar && _lentBar) bar->SetEventMoney(std::move(_barOpenBank), std::move(_barCloseBank));
  _lentBar = false;
  // The content of a moved-from callback is not to be relied on, so both are cleared; this also
  // frees whatever they captured when no bar took them back.
  _barOpenBank = _barCloseBank = nullptr;
  PanelVirtual::ButtonClose();
}

void FashionShop::FirstActivation() {
  _activated = true;
  _fashionId = _groupId = _partId = -1;
  // False is enough here, because Open has just reread the saved outfit.
  LoadSkin(false);
  // A badge shows only for a group that the saved data holds and marks as not clicked. With 3
  // saved groups, badges 1 and 2 follow their flags and those from index 3 on are hidden.
  const auto& data = GameState::Current().Wardrobe().FashionData();
  // The first group's badge stays as the template has it.
  for (std::size_t i = 1; i < groupClicks.size(); ++i)
    if (engine::Object* badge = groupClicks[i].Get())
      badge->SetActive(i < data.groups.size() && !data.groups[i].isClicked);
  InitializeItems();
  ButtonSelectGroup(1);
}

// Starts the entrance. The fog goes up at once and is lifted when the menu has arrived, about a
// second later: half a second of waiting, then half a second of sliding. The back button waits
// equally long but slides in 0.3 s.
void FashionShop::UIAnimStart() {
  if (engine::Object* f = fog.Get()) f->SetActive(true);
  if (engine::Object* b = btnBack.Get()) {
    // The tween's own delay: a cancelled timer must never leave the shop without its way out.
    b->transform().SetAnchoredPosition({-_backPosition.x, _backPosition.y});
    TweenAnchoredPosition(*b, _backPosition, 0.3f, engine::Ease::OutQuad).SetDelay(0.5f);
  }
  engine::Object* m = menu.Get();
  if (!m) return;
  if (engine::Object* r = right.Get()) {
    // World positions are used because the menu and the starting object need not share a parent.
    // The menu keeps its own z, so its depth does not change.
    engine::Vec3 p = m->transform().Position();
    engine::Vec3 from = r->transform().Position();
    m->transform().SetPosition({from.x, from.y, p.z});
  }
  // The menu's first child stays hidden during the wait and comes back as the slide begins.
  if (engine::Object* first = m->Child(0)) first->SetActive(false);
  engine::Ref<FashionShop> self(*this);
  TweenExtensions::Float(0.5f, engine::WhileAlive(self, [](FashionShop& s) {
                           // Looked up again, since the menu may have gone during the half second
                           // of waiting.
                           engine::Object* m = s.menu.Get();
                           if (!m) return;
                           if (engine::Object* first = m->Child(0)) first->SetActive(true);
                           engine::Ref<FashionShop> shop(s);
                           TweenAnchoredPosition(*m, s._menuPosition, 0.5f, kMenuEase)
                               .OnComplete(engine::WhileAlive(shop, [](FashionShop& s) {
                                 if (engine::Object* f = s.fog.Get()) f->SetActive(false);
                               }));
                         }));
}

void FashionShop::RefreshMoney() {
  Wallet& wallet = GameState::Current().Wallet();
  if (engine::Text* t = coinText.Get()) t->text = std::to_string(wallet.Balance(LockedType::Coin));
  if (engine::Text* t = gemText.Get()) t->text = std::to_string(wallet.Balance(LockedType::Gem));
}

// Dresses the cat in one skin combined from the names in _fashionSkin. With refresh the names are
// first reread from the saved wardrobe, which discards a preview; without it they are worn as they
// stand.
void FashionShop::LoadSkin(bool refresh) {
  if (refresh) _fashionSkin = GameState::Current().Wardrobe().FashionSkin();
  engine::SkeletonGraphic* graphic = anim.Get();
  engine::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
  if (!skeleton) return;
  engine::Skin custom("custom");
  // A name the skeleton's data does not know is skipped, and the rest of the outfit is still worn.
  for (const std::string& name : _fashionSkin)
    if (const engine::Skin* s = skeleton->Data().FindSkin(name)) custom.AddSkin(*s);
  skeleton->SetSkin(custom);
  // The reset fills the slots from the skin now set, so it has to follow SetSkin. Clearing the
  // dirt marks comes last, or the reset could bring them back.
  skeleton->SetSlotsToSetupPose();
  // The cat always looks clean in the shop.
  for (int k = 1; k <= CatBody::kDirtMarks; ++k) skeleton->SetAttachment("TURNON-d" + std::to_string(k), "");
}

// Reads track 0, the one the shop's animations play on. An empty name means that nothing plays or
// there is no animation state, and it matches none of the names the callers test for.
std::string FashionShop::CurrentAnimation() const {
  engine::SkeletonGraphic* graphic = anim.Get();
  auto* state = graphic ? graphic->state() : nullptr;
  auto entry = state ? state->GetCurrent(0) : nullptr;
  return entry ? entry->Name() : std::string();
}

void FashionShop::DefaultAnimation() {
  engine::SkeletonGraphic* graphic = anim.Get();
  auto* state = graphic ? graphic->state() : nullptr;
  if (!state) return;
  // The saved outfit decides, not the preview: two or more entries give the happy idle, one or
  // none the normal idle.
  bool dressed = GameState::Current().Wardrobe().FashionSkin().size() > 1;
  state->SetAnimation(0, dressed ? "idle_happy" : "idle_normal", true);
}

// Replaces whatever runs on track 0 with a single pass of the animation. The entry's completion
// then starts the looping idle again, so the cat does not freeze on the last frame.
void FashionShop::PlayOnce(const char* animation) {
  engine::SkeletonGraphic* graphic = anim.Get();
  auto* state = graphic ? graphic->state() : nullptr;
  if (!state) return;
  auto entry = state->SetAnimation(0, animation, false);
  if (!entry) return;
  entry->onComplete = engine::WhileAlive(engine::Ref<FashionShop>(*this),
                                         [](FashionShop& s, engine::TrackEntry&) { s.DefaultAnimation(); });
}

void FashionShop::RelaxAnimation() {
  std::string now = CurrentAnimation();
  // Checked before the sound, so repeated taps neither restart the animation nor pile up calls. A
  // running happy is not cut short.
  if (now == "happy" || now == "relax") return;
  PlayHappyCat();
  PlayOnce("relax");
}

void FashionShop::HappyAnimation() {
  // Only happy itself blocks this, so it may interrupt a relax, though a relax may not interrupt
  // it.
  if (CurrentAnimation() == "happy") return;
  AudioManager::Current().Play(SoundType::Giggle);
  PlayOnce("happy");
}

void FashionShop::LogEvent(const std::string& name) {
  // Without a services door the event is dropped.
  if (ServicesDoor* door = ServicesDoor::Instance) door->LogEvent(name);
}

void FashionShop::DumpState(engine::Json& out) const {
  out["group"] = _groupId;
  out["part"] = _partId;
  // This is the outfit last set for the cat on show, which can differ from the saved one until
  // LoadSkin(true) rereads it.
  out["preview"] = _fashionSkin;
}
