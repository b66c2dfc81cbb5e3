/*
 * Opens the town panels on one shared canvas, making each from its template on first use and
 * keeping it in _panels under its Kind. The public Open methods differ in their kind and in the
 * prepare step they pass to Open, which goes on to OpenStep directly or once the template is made.
 * OpenStep shows the canvas and gives the panel a close action that decides whether the canvas may
 * go dark. _isLockedBank carries that decision between a shop and a bank opened over it.
 */
#include "shared/panels/panel_controller.h"

#include "framework/loading/template_screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/money.h"
#include "shared/panels/food_shop.h"
#include "shared/panels/mini_games.h"

void PanelController::Fields(engine::FieldVisitor& v) {
  v.Field("canvas", canvas);
  v.Field("shopAsset", shopAsset);
  v.Field("bankAsset", bankAsset);
  v.Field("fashionAsset", fashionAsset);
  v.Field("miniGameAsset", miniGameAsset);
}

void PanelController::Awake() {
  if (engine::Object* c = canvas.Get()) c->SetActive(false);
}

void PanelController::Start() {
  // The scene's currency bar opens the bank through us.
  Money* money = Money::Instance;
  if (!money) return;
  engine::Ref<PanelController> self(this);
  money->openBankPanel = engine::WhileAlive(self, [](PanelController& c, Callback<> open, Callback<> close) {
    c.OpenBank(std::move(open), std::move(close));
  });
}

void PanelController::OnDestroy() {
  // Takes back the hook set in Start, so the bar does not keep an action for a controller that is
  // gone.
  if (Money* money = Money::Instance) money->openBankPanel = nullptr;
}

const char* PanelController::Name(Kind kind) {
  switch (kind) {
    case Kind::FoodShop: return "FoodShop";
    case Kind::Bank: return "Bank";
    case Kind::FashionShop: return "FashionShop";
    case Kind::MiniGames: return "MiniGames";
  }
  // Reached just for a value outside the enum.
  return "Panel";
}

const std::string& PanelController::Asset(Kind kind) const {
  switch (kind) {
    case Kind::FoodShop: return shopAsset;
    case Kind::Bank: return bankAsset;
    case Kind::FashionShop: return fashionAsset;
    case Kind::MiniGames: break;
  }
  return miniGameAsset;
}

PanelVirtual* PanelController::TopPanel() const {
  // Asked first because a bank can be open together with the panel under it, and the array order
  // would find the food shop before it.
  if (PanelVirtual* bank = Panel(Kind::Bank); bank && bank->IsOpen()) return bank;
  for (const auto& p : _panels)
    if (p && p->IsOpen()) return p.Get();
  return nullptr;
}

PanelController::Kind PanelController::TopKind() const {
  const PanelVirtual* top = TopPanel();
  // The array index is the Kind's value, so a new Kind needs both its place in the enum and room
  // in the array.
  for (int k = 0; k < int(_panels.size()); ++k)
    if (top && _panels[std::size_t(k)].Get() == top) return Kind(k);
  return Kind::Bank;
}

void PanelController::OpenShop(Callback<> open, Callback<> close, int value) {
  Open(Kind::FoodShop, std::move(open), std::move(close), [value](PanelVirtual& p) {
    if (auto* shop = dynamic_cast<FoodShop*>(&p)) shop->JumpToTab(value);
  });
}

void PanelController::OpenBank(Callback<> open, Callback<> close) {
  Open(Kind::Bank, std::move(open), std::move(close), nullptr);
}

void PanelController::OpenFashion(Callback<> open, Callback<> close) {
  Open(Kind::FashionShop, std::move(open), std::move(close), nullptr);
}

void PanelController::OpenMiniGames(Callback<> open, Callback<> close, Callback<> play) {
  // The play action is handed over at each opening and replaces the one from the time before, even
  // when it is empty.
  Open(Kind::MiniGames, std::move(open), std::move(close), [play = std::move(play)](PanelVirtual& p) {
    if (auto* menu = dynamic_cast<MiniGames*>(&p)) menu->OnPlay(play);
  });
}

void PanelController::FindCamera() {
  if (engine::Object* c = canvas.Get()) c->SetActive(true);
}

void PanelController::Open(Kind kind, Callback<> open, Callback<> close, Callback<PanelVirtual&> prepare) {
  if (PanelVirtual* panel = Panel(kind)) {
    if (panel->IsOpen()) return;
    OpenStep(kind, *panel, std::move(open), std::move(close), prepare);
    return;
  }
  // No state is kept while the template loads: the loader's overlay holds off other presses.
  engine::Ref<PanelController> self(this);
  MakeFromTemplate<PanelVirtual>(
      Asset(kind), canvas,
      engine::WhileAlive(self, [kind, open = std::move(open), close = std::move(close),
                                prepare = std::move(prepare)](PanelController& c, PanelVirtual& made) {
        // A false result ends the request here. The slot in _panels is passed in so that later
        // openings find the panel without loading.
        if (!KeepFirstScreen(c._panels[static_cast<int>(kind)], made)) return;
        c.OpenStep(kind, made, open, close, prepare);
      }));
}

// The order is the open action, the canvas, the panel itself, then prepare, so JumpToTab and
// OnPlay act on a panel that has already been opened.
void PanelController::OpenStep(Kind kind, PanelVirtual& panel, Callback<> open, Callback<> close,
                               const Callback<PanelVirtual&>& prepare) {
  Invoke(open);
  FindCamera();
  engine::Ref<PanelController> self(this);
  const bool isBank = kind == Kind::Bank;
  panel.Open(engine::WhileAlive(self, [isBank, close = std::move(close)](PanelController& c) {
    Invoke(close);
    // With the food shop open the flag is true, so closing a bank above it runs the bank's close
    // action and leaves the canvas up. Closing the shop then turns the canvas off and clears the
    // flag. A bank opened alone finds the flag false and turns the canvas off itself.
    if (isBank && c._isLockedBank) return;
    if (engine::Object* cv = c.canvas.Get()) cv->SetActive(false);
    if (!isBank) c._isLockedBank = false;
  }));
  Invoke(prepare, panel);
  if (!isBank) _isLockedBank = true;
}
