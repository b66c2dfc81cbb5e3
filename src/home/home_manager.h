#pragma once
// The home scene's controller: it switches between the four rooms, hides and shows the current
// room around a covering panel, registers the need listeners that redraw the bars and the cat,
// and answers the buttons that lead out of the home (the mini-game menu through the
// television, the town map, the shops, the wardrobe, the settings and the level badge).
#include <string>
#include <vector>

#include "core/needs_model.h"
#include "framework/callback.h"
#include "framework/singleton.h"
#include "home/room_type.h"
#include "platform/scene/ref.h"
#include "shared/cat/cat_surroundings.h"

namespace engine {
class Image;
class Object;
class Sprite;
}  // namespace engine

namespace Home {

class BathRoom;
class BedRoom;
class Character;
class FoodTable;
class Info;
class Kitchen;
class LivingRoom;
class Profile;
class StateUI;
class Stats;

class HomeManager : public SingletonLate<HomeManager>, public CatSurroundings {
 public:
  // How long a room switch waits before its interstitial may show.
  static constexpr float kInterstitialDelay = 2.0f;
  // Below this alertness the cat is too sleepy to play.
  static constexpr float kSleepyAlertness = 0.2f;

  // Editor fields.
  engine::Ref<Home::LivingRoom> livingRoom;
  engine::Ref<Home::Kitchen> kitchen;
  engine::Ref<Home::BathRoom> bathRoom;
  engine::Ref<Home::BedRoom> bedRoom;
  engine::Ref<Home::FoodTable> foodTable;
  engine::Ref<Home::Character> character;
  engine::Ref<Home::Profile> profile;
  std::vector<engine::Ref<Home::StateUI>> stateUis;  // one per need, in need order
  engine::Ref<engine::Image> bg;
  std::vector<std::string> bgs;  // the background art of each room, in room order
  engine::Ref<Home::Stats> stats;
  engine::Ref<engine::Object> select;  // the marker on the current room's need bar
  engine::Ref<Home::Info> info;
  engine::Ref<engine::Object> marketing;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The scene's parts; null while the scene lacks one.
  Home::Character* Character() const;
  Home::Profile* Profile() const;
  Home::Kitchen* Kitchen() const;
  Home::BathRoom* BathRoom() const;
  Home::BedRoom* BedRoom() const;
  Home::FoodTable* FoodTable() const;
  Home::Info* Info() const;

  RoomType CurrentRoomType() const { return _roomType; }
  // Play and the town map wait while the cat is busy with a table, the bath or the bed.
  bool IsLockPlay() const;

  void AddHomeEvent();
  void SwitchRoom(RoomType room);
  void RoomClose();
  void RoomOpen();

  void ButtonNext();
  void ButtonPrevious();
  void ButtonPlay(bool isConsole);
  void ButtonWorld();
  void ButtonShop(bool isHome);
  void ButtonFashion();
  void ButtonSetting();
  void ButtonProfile();

  // The room object of `room`.
  engine::Object* RoomObject(RoomType room) const;

  // The cat's surroundings: the bathtub, the toilet and the bed, the tables its lift closes,
  // the bath it settles in and leaves, and the rooms its thoughts lead to.
  engine::Object* Place(std::string_view item) override;
  void CatLifted() override;
  void CatEntering(std::string_view item) override;
  void CatSettled(std::string_view item) override;
  void CatLeft(std::string_view item) override;
  void CatOnFloor() override;
  void AskForRoom(std::string_view room) override;

 private:
  void LoadData();
  void EndLoading();
  // Drops the need and experience listeners: they point into this scene.
  void StopListening();
  void OnNeed(int i, float fillAmount, bool skip);
  void MoveSelect(RoomType room);
  bool IsFoodTableOpen() const;
  void OpenMiniGames(bool isConsole);
  // The cat's refusals under the gameplay switch; true when it refused.
  bool RefusePlay();
  void CompleteSwitch(RoomType room, bool backToOrigin);
  void ShowBackground(RoomType room);

  NeedsModel::ChangedEvent::Subscription _needs;
  RoomType _roomType = RoomType::Living;
  engine::Ref<engine::Object> _currentRoom;
  bool _loadingRegistered = false;
};

}  // namespace Home
