#pragma once
// Opens the town panels (food shop, bank, wardrobe, mini-game menu) of the scene it is in. Each
// panel is made from its template the first time it is asked for and kept for the scene's
// life. A panel that is already open ignores a second request and its actions. While the food
// shop, the wardrobe or the mini-game menu is open a bank opened over it leaves the canvas up,
// so closing the bank returns to the panel below.
#include <array>
#include <string>

#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"
#include "shared/panels/panel_virtual.h"

class FoodShop;
class MiniGames;

class PanelController : public Singleton<PanelController> {
 public:
  enum class Kind { FoodShop, Bank, FashionShop, MiniGames };

  // Editor fields.
  engine::Ref<engine::Object> canvas;
  std::string shopAsset = "panels/FoodShop";
  std::string bankAsset = "panels/Bank";
  std::string fashionAsset = "panels/FashionShop";
  std::string miniGameAsset = "panels/MiniGames";

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Either action may be empty. `value` is the food shop's page, counted from 1.
  void OpenShop(Callback<> open, Callback<> close, int value);
  void OpenBank(Callback<> open, Callback<> close);
  void OpenFashion(Callback<> open, Callback<> close);
  void OpenMiniGames(Callback<> open, Callback<> close, Callback<> play);
  void FindCamera();

  bool IsLockedBank() const { return _isLockedBank; }
  // The panel made for `kind`, or null while it has never been asked for.
  PanelVirtual* Panel(Kind kind) const { return _panels[static_cast<int>(kind)].Get(); }
  // The panel on top: the bank over a shop, else the one open; null when none is.
  PanelVirtual* TopPanel() const;
  // Which panel TopPanel() is; Bank when none is (ask TopPanel() first).
  Kind TopKind() const;
  static const char* Name(Kind kind);

 private:
  void Open(Kind kind, Callback<> open, Callback<> close, Callback<PanelVirtual&> prepare);
  void OpenStep(Kind kind, PanelVirtual& panel, Callback<> open, Callback<> close, const Callback<PanelVirtual&>& prepare);
  const std::string& Asset(Kind kind) const;

  std::array<engine::Ref<PanelVirtual>, 4> _panels;
  bool _isLockedBank = false;
};
