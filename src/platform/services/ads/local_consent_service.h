#pragma once
// Consent asked of the parent by a form of our own, kept as the four standard "IABTCF_..."
// strings in the device's plain preference store (not the obscured one: other SDKs read them
// there). While nothing is stored the update answers that the form is required. Drawing goes
// through an attached HouseAdPresenter; with none the form waits for Choose.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/ads/consent_sdk.h"
#include "platform/services/ads/house_ad_presenter.h"
#include "platform/store/pref_store.h"

namespace engine {

struct LocalConsentSettings {
  bool failInfoUpdate = false;  // the update answers with an error
  bool failForm = false;        // the form fails to load
  // With no presenter attached, the form is answered with this at the next frame, as if the
  // parent had tapped it (a run nobody watches); unset, it waits for Choose.
  std::optional<ConsentAnswer> unattendedAnswer;
};

// The four strings a form answer stands for: purposes 1..10 and vendor 755, the ad vendor whose
// grant the game needs.
struct TcfStrings {
  std::string purposeConsents, vendorConsents, vendorLegitimateInterests, purposeLegitimateInterests;
};
TcfStrings TcfStringsFor(const ConsentAnswer& answer);

class LocalConsentService : public ConsentSdk {
 public:
  static constexpr int kAdVendor = 755;

  explicit LocalConsentService(PrefStore& plainStore, LocalConsentSettings settings = {});
  ~LocalConsentService() override;

  void SetSettings(LocalConsentSettings settings) { settings_ = settings; }
  const LocalConsentSettings& Settings() const { return settings_; }
  void SetPresenter(HouseAdPresenter* presenter) { presenter_ = presenter; }
  // Where the form's language comes from (a localisation name); English when unset.
  void SetLanguageSource(std::function<std::string()> source) { language_ = std::move(source); }

  void Reset() override;
  void RequestInfoUpdate(ConsentRequestParameters parameters, Answer answer) override;
  void LoadAndShowConsentFormIfRequired(Answer answer) override;
  void ShowPrivacyOptionsForm(Answer answer) override;
  bool CanRequestAds() const override;

  // The parent's answer on the form that is up (Later stores nothing); false when none is.
  bool Choose(const ConsentAnswer& answer);
  bool FormShown() const { return bool(pending_); }
  bool Stored() const;
  // What the last update was asked with.
  const ConsentRequestParameters& LastParameters() const { return parameters_; }
  int FormsShown() const { return formsShown_; }

 private:
  void Later(std::function<void()> fn);
  // False (and `answer` told later) when the form fails or one is already up.
  bool CanShowForm(const Answer& answer);
  void ShowForm(Answer answer);
  void Store(const ConsentAnswer& answer);

  PrefStore& store_;
  LocalConsentSettings settings_;
  HouseAdPresenter* presenter_ = nullptr;
  std::function<std::string()> language_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ConsentRequestParameters parameters_;
  bool required_ = false;  // the last update found nothing stored
  Answer pending_;         // the form's answer, while it is up
  int formsShown_ = 0;
};

}  // namespace engine
