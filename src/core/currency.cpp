#include "core/currency.h"

#include <cassert>
#include <climits>
#include <memory>

#include "core/game_utils.h"
#include "core/money.h"
#include "platform/base/log.h"

namespace {

void Show(LockedType type, int value) {
  Money* bar = Money::Instance;
  if (!bar) return;  // no bar in this scene
  if (type == LockedType::Gem) bar->ShowGem(value);
  else bar->ShowCoin(value);
}

}  // namespace

int Currency::Balance(LockedType type) {
  assert(type != LockedType::Ads && "a reward video is not a balance");
  return type == LockedType::Gem ? GameUtils::Gem() : GameUtils::Coin();
}

void Currency::Add(LockedType type, int amount) {
  assert(type != LockedType::Ads && "a reward video is not a balance");
  long long sum = (long long)Balance(type) + amount;
  int value = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : int(sum));
  if (type == LockedType::Gem) GameUtils::SetGem(value);
  else GameUtils::SetCoin(value);
}

bool Currency::TryCharge(LockedType type, int price) {
  assert(type != LockedType::Ads && "a reward video is not charged");
  if (price < 0) {
    engine::Log::Warning("Refused a negative price of " + std::to_string(price));
    return false;
  }
  int balance = Balance(type);
  if (balance < price) return false;
  if (type == LockedType::Gem) GameUtils::SetGem(balance - price);
  else GameUtils::SetCoin(balance - price);
  Show(type, -1);
  return true;
}

void Currency::PayOut(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight) {
  Add(type, amount);
  int balance = Balance(type);
  Money* bar = Money::Instance;
  if (!bar || !flight || icons <= 0) {
    Show(type, -1);
    return;
  }
  engine::Vec2 target = type == LockedType::Gem ? bar->GemPosition() : bar->CoinPosition();
  auto shown = std::make_shared<int>(balance - amount);
  int perIcon = amount / icons;
  // The bar is looked up again at every landing: the scene may have gone meanwhile.
  flight(type, origin, target, icons,
         [type, shown, perIcon] {
           *shown += perIcon;
           Show(type, *shown);
         },
         [type, shown, balance] {
           // The count ends on the new balance even when the reward does not split evenly.
           *shown = balance;
           Show(type, *shown);
         });
}
