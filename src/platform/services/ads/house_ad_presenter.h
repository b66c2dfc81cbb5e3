#pragma once
// What draws the house service's ads and the consent form on screen. Optional: with none
// attached the services still answer, and a shown ad or form stays up until the game's driver
// or a test closes it through the service. A presenter calls back once per card it shows.
#include <array>
#include <functional>
#include <string>

namespace engine {

// Where a house interstitial invites the player.
enum class HousePlace { Dentist, Jumping, Wardrobe, FoodShop };
const char* HousePlaceName(HousePlace place);

// The parent's answer on the consent form; Later closes it with nothing stored.
enum class ConsentChoice { AcceptAll, NonPersonalised, Custom, Later };
struct ConsentAnswer {
  ConsentChoice choice = ConsentChoice::AcceptAll;
  std::array<bool, 10> purposes{};  // Custom only: TCF purposes 1..10 as toggled
};

class HouseAdPresenter {
 public:
  virtual ~HouseAdPresenter() = default;

  // A full-screen card; its close button shows after `closeDelay` seconds.
  virtual void ShowInterstitialCard(HousePlace place, float closeDelay, std::function<void()> onClosed) = 0;
  // A clip of `seconds`: `onFinished` when it has played to its end, `onClosed` when the player
  // closes it (before the end: the reward is forfeit).
  virtual void ShowRewardedClip(float seconds, std::function<void()> onFinished, std::function<void()> onClosed) = 0;
  virtual void ShowAppOpenCard(std::function<void()> onClosed) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  // `language` is the localisation's name ("English", "Vietnamese").
  virtual void ShowConsentForm(const std::string& language, std::function<void(ConsentAnswer)> onChoice) = 0;
  // Takes down whatever card is up without calling back (the service closed it itself).
  virtual void Dismiss() = 0;
};

}  // namespace engine
