/*
 * Reads the live home scene and turns it into JSON at the moment of the call. The Dump functions
 * start from the HomeManager or Tutorial singleton, give JSON null when the part they need is
 * missing, and otherwise collect values from getters and public fields. The cat and the bathroom
 * build their own JSON, which is passed on unchanged; the other dumps are put together here. Small
 * helpers turn missing text, image and object references into plain defaults, so one absent widget
 * does not void a whole dump.
 */
#include "home/home_dump.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "framework/widgets/page_swiper.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/profile.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/item_food.h"
#include "home/rooms/kitchen.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/money.h"

namespace Home {

// The switch has no default, so a compiler that warns about unhandled enum values can point here
// when a room is added. A value outside the four cases ends at the last return and reads as
// "Living".
std::string_view RoomName(RoomType room) {
  switch (room) {
    case RoomType::Living: return "Living";
    case RoomType::Kitchen: return "Kitchen";
    case RoomType::Bathroom: return "Bathroom";
    case RoomType::Bedroom: return "Bedroom";
  }
  return "Living";
}

engine::Json DumpRoom() {
  HomeManager* home = HomeManager::Instance;
  if (!home) return nullptr;
  return std::string(RoomName(home->CurrentRoomType()));
}

engine::Json DumpHomeCat() {
  HomeManager* home = HomeManager::Instance;
  const Character* cat = home ? home->Character() : nullptr;
  if (!cat) return nullptr;
  return cat->DumpCat();
}

engine::Json DumpTutorial() {
  const Tutorial* t = Tutorial::Instance;
  if (!t) return nullptr;
  engine::Json j = engine::Json::object();
  j["next"] = t->NextButton();
  j["button"] = t->ShownButton();
  j["bg"] = t->IsBgShown();
  j["fading"] = t->IsFading();
  j["hand"] = t->IsHandShown();
  j["handMoving"] = t->IsHandMoving();
  j["handAt"] = t->HandPosition();
  j["money"] = t->IsMoneyShown();
  j["coins"] = t->ShownCoins();
  return j;
}

// Needs both the kitchen and the food table: with either one missing the whole result is null, not
// a partial object.
engine::Json DumpKitchen() {
  HomeManager* home = HomeManager::Instance;
  const Kitchen* kitchen = home ? home->Kitchen() : nullptr;
  const FoodTable* table = home ? home->FoodTable() : nullptr;
  if (!kitchen || !table) return nullptr;
  engine::Json slots = engine::Json::array();
  // Only the slots of the pages shown, so a script sees what the player sees.
  for (const auto& ref : table->itemFoodList) {
    const ItemFood* slot = ref.Get();
    if (!slot || !slot->gameObject().activeInHierarchy()) continue;
    const engine::Text* count = slot->countText.Get();
    // Empty is tested first, so FoodTypeName is not asked about it. A slot without a count label
    // still gets an entry, with an empty count.
    slots.push_back({{"type", slot->type == FoodType::Empty ? "Empty" : std::string(FoodTypeName(slot->type))},
                     {"count", count ? count->text : ""}});
  }
  const PageSwiper* pager = table->pageSwiper.Get();
  const Character* cat = home->Character();
  engine::Vec2 mouth = cat ? cat->MouthPosition() : engine::Vec2{};
  // Without a pager the table reads as page 1 of 1.
  return {{"fridgeOpen", kitchen->ActiveFoodTable()},
          {"mouth", {{"x", mouth.x}, {"y", mouth.y}}},
          {"table", table->IsShown()},
          {"page", pager ? pager->currentPage : 1},
          {"pages", pager ? pager->maxPage : 1},
          {"slots", slots}};
}

engine::Json DumpBath() {
  HomeManager* home = HomeManager::Instance;
  const BathRoom* bath = home ? home->BathRoom() : nullptr;
  if (!bath) return nullptr;
  return bath->DumpBath();
}

namespace {
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); }
float FillOf(const engine::Ref<engine::Image>& i) { return i ? i->fillAmount : 0.0f; }
bool Shown(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }
}  // namespace

// "sleeping" comes from a GameManager flag and "isBed" from the room itself, so the two can differ
// in one dump.
engine::Json DumpBed() {
  HomeManager* home = HomeManager::Instance;
  const BedRoom* bed = home ? home->BedRoom() : nullptr;
  if (!bed) return nullptr;
  return {{"isBed", bed->isBed}, {"sleeping", GameManager::IsSleeping}, {"tick", bed->TimeLeft()}};
}

// "level" and "exp" come from the saved progress while "fill" and "badge" are read off the
// widgets, so a script can compare the state with what is drawn. "next" reads "top" when the
// continue object is missing or switched off; that test looks at the object's own flag, whereas
// Shown also needs its parents active.
engine::Json DumpProfile() {
  HomeManager* home = HomeManager::Instance;
  const Profile* p = home ? home->Profile() : nullptr;
  if (!p) return nullptr;
  return {{"face", p->Face()},
          {"shown", p->IsShown()},
          {"level", GameState::Current().Progress().Level()},
          {"exp", GameState::Current().Progress().Exp()},
          {"fill", FillOf(p->fill)},
          {"badge", TextOf(p->levelText)},
          {"levelUp", {{"text", TextOf(p->levelLevelUpText)}, {"fill", FillOf(p->levelLevelUpFill)}}},
          {"sentence", TextOf(p->levelInfoCompleteText)},
          {"reward", TextOf(p->rewardInfoCompleteText)},
          {"next", p->continueInfoNext && p->continueInfoNext->activeSelf() ? TextOf(p->rewardInfoNextText) : std::string("top")},
          {"miniGame", Shown(p->infoCompleteOpenMiniGame) || Shown(p->infoNextOpenMiniGame)},
          {"levelUps", p->LevelUpsAnnounced()},
          // What the home's coin label shows while a reward is counted up.
          {"coinLabel", Money::Instance ? TextOf(Money::Instance->coinText) : std::string()}};
}

}  // namespace Home
