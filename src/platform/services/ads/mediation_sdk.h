#pragma once
// The ad-mediation SDK the game shows interstitials, rewarded videos and banners through.
// Like an outside SDK, it answers later, on the main thread (the engine's frame), never inside
// the call that asked; each Set...Events call replaces the handlers set before, so every event
// reaches one handler once however often the game registers.
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What one shown ad earned, as the mediation reports it; `revenue` is absent when the network
// does not say.
struct ImpressionData {
  std::string adNetwork;
  std::string adUnit;
  std::string placement;
  std::string instanceName;
  std::optional<double> revenue;
};

struct InterstitialEvents {
  std::function<void()> ready;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> opened;
  std::function<void()> clicked;
  std::function<void()> showSucceeded;
  std::function<void(const std::string& error)> showFailed;
  std::function<void()> closed;
};

struct RewardedEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> available;
  std::function<void()> unavailable;
  std::function<void(const std::string& error)> showFailed;
  std::function<void()> rewarded;
  std::function<void()> clicked;
};

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> clicked;
  std::function<void()> presented;
  std::function<void()> dismissed;
  std::function<void()> leftApplication;
};

enum class BannerPosition { Bottom };

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  // The platform's own name, sent with revenue reports.
  virtual std::string MediationPlatformName() const = 0;
  virtual void InitAdQuality(const std::string& appKey) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetNetworkStateTracking(bool on) = 0;
  // Whether the player allowed personalised ads.
  virtual void SetConsent(bool consent) = 0;
  // The application went to the background (true) or came back.
  virtual void SetPause(bool paused) = 0;
  virtual void SetImpressionDataHandler(std::function<void(const ImpressionData&)> handler) = 0;

  virtual void SetInterstitialEvents(InterstitialEvents events) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // Rewarded videos load on their own once the SDK is initialised, and again after each show.
  virtual void SetRewardedEvents(RewardedEvents events) = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;

  virtual void SetBannerEvents(BannerEvents events) = 0;
  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace engine
