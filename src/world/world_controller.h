#pragma once
// The town map's controller: it starts the houses' animations, opens the four town panels and
// the settings over the map, reports every trip into a panel and back to analytics, asks for
// an interstitial when a panel or the settings close, and travels home or to the hospital.
#include <string>
#include <vector>

#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Object;
}

class WorldController : public Singleton<WorldController> {
 public:
  // Every house holds a clip of this name, started after a delay of up to kMaxDelay seconds.
  static constexpr const char* kClip = "House";
  static constexpr float kMaxDelay = 0.5f;
  // The locked hospital's padlock swings this far (degrees) when the hospital is pressed.
  static constexpr float kLockSwing = 12;

  // Editor fields.
  engine::Ref<engine::Object> map;   // the town; shown while no panel is open
  engine::Ref<engine::Object> info;  // shown only while a panel is open
  std::vector<engine::Ref<engine::Object>> animations;  // one skeleton per animated house
  engine::Ref<engine::Object> hospitalLock;  // shown while the hospital is not in the game yet

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void PlayAnim();
  void ButtonSetting();
  void ButtonHome();
  void ButtonHospital();
  void ButtonBank();
  void ButtonFoodShop();
  void ButtonFashionShop();
  void ButtonMiniGames();

  // False while the hospital's scene is not in the game yet: its house shows locked.
  static bool IsHospitalOpen();

 private:
  void LoadData();
  void EndLoading();
  void Travel(const char* scene);
  // The open and close actions of a panel's trip, `word` naming it in the analytics events.
  Callback<> PanelOpen(std::string word);
  Callback<> PanelClose(std::string word);
  void ShowMap(bool shown);

  engine::TweenHandle _lockSwing;
  bool _loadingRegistered = false;
};
