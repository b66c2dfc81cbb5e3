// Consent before any ad: the stored TCF answer is read back, a missing one is asked for (with the
// loading screen held while the form is up), and, while none at all is stored, asked again at
// most once per Time_Reset_Cmp seconds, at the first break between screens after an ad request.
// An answer once given, a refusal too, is kept: asking a parent again at every start is nagging.
#include "core/game_manager.h"
#include "framework/loading/loading_manager.h"
#include "framework/yield.h"
#include "platform/engine/engine.h"
#include "services/ads/ads_manager.h"

namespace {
std::string Tcf(const char* key) { return engine::Engine::Current().plainStore().GetString(key, ""); }
}  // namespace

bool HasAttribute(const std::string& input, int index) {
  return index >= 1 && static_cast<std::size_t>(index) <= input.size() && input[index - 1] == '1';
}

bool HasConsentFor(const std::vector<int>& purposes, const std::string& purposeConsent, bool hasVendorConsent) {
  if (!hasVendorConsent) return false;
  for (int p : purposes)
    if (!HasAttribute(purposeConsent, p)) return false;
  return true;
}

bool HasConsentOrLegitimateInterestFor(const std::vector<int>& purposes, const std::string& purposeConsent,
                                       const std::string& purposeLI, bool hasVendorConsent, bool hasVendorLI) {
  for (int p : purposes)
    if (!((HasAttribute(purposeLI, p) && hasVendorLI) || (HasAttribute(purposeConsent, p) && hasVendorConsent)))
      return false;
  return true;
}

namespace {
bool ConsentTest(const std::vector<int>& consentPurposes) {
  const std::string purposeConsent = Tcf(AdsManager::PURPOSE_CONSENT_KEY);
  const std::string purposeLI = Tcf(AdsManager::PURPOSE_LI_KEY);
  const bool hasVendorConsent = HasAttribute(Tcf(AdsManager::VENDOR_CONSENT_KEY), AdsManager::kAdVendor);
  const bool hasVendorLI = HasAttribute(Tcf(AdsManager::VENDOR_LI_KEY), AdsManager::kAdVendor);
  return HasConsentFor(consentPurposes, purposeConsent, hasVendorConsent) &&
         HasConsentOrLegitimateInterestFor({2, 7, 9, 10}, purposeConsent, purposeLI, hasVendorConsent, hasVendorLI);
}
}  // namespace

bool AdsManager::CanShowAds() const { return ConsentTest({1}); }

bool AdsManager::CanShowPersonalizedAds() const { return ConsentTest({1, 3, 4}); }

bool AdsManager::ConsentStored() const {
  for (const char* key : {PURPOSE_CONSENT_KEY, VENDOR_CONSENT_KEY, VENDOR_LI_KEY, PURPOSE_LI_KEY})
    if (engine::Engine::Current().plainStore().HasKey(key)) return true;
  return false;
}

bool AdsManager::isCMPConsent() const { return CanShowAds() || CanShowPersonalizedAds(); }

void AdsManager::StartCmp() {
  if (ConsentStored()) {
    // Whatever it allows, the answer stands. Consent to ads is not consent to personalised
    // ones: the SDK hears which it is.
    RefreshAds(CanShowPersonalizedAds());
    _timeCmp = -1;
    return;
  }
  ResetCmpRequest();
  StopRoutine(_countdownCmp);
  _countdownCmp = StartRoutine(WaitingCMP());
}

void AdsManager::ResetCmpRequest() {
  // One exchange at a time: a second would reset the answer the parent is giving, and its
  // early end would start the ads before the first one is settled.
  if (_consentRunning) return;
  engine::ConsentSdk& consent = engine::Engine::Current().consent();
  _consentRunning = true;
  consent.Reset();
  engine::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = tagForUnderAgeOfConsent;
  consent.RequestInfoUpdate(parameters, engine::WhileAlive(engine::Ref<AdsManager>(*this),
                                                           [](AdsManager& m, std::optional<engine::ConsentError> e) {
                                                             m.OnConsentInfoUpdated(e);
                                                           }));
}

void AdsManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError) {
  if (consentError) {
    // Without an answer we cannot assume one: the ads start non-personalised.
    engine::Log::Warning("Consent information not updated (" + consentError->message + "): ads without consent");
    RefreshAds(false);
    return;
  }
  if (LoadingManager* loading = LoadingManager::Instance()) {
    loading->Pause();
    _loadingHeld = true;
  }
  engine::Engine::Current().consent().LoadAndShowConsentFormIfRequired(
      engine::WhileAlive(engine::Ref<AdsManager>(*this),
                         [](AdsManager& m, std::optional<engine::ConsentError> e) { m.OnConsentFormDismissed(e); }));
}

void AdsManager::OnConsentFormDismissed(std::optional<engine::ConsentError> formError) {
  if (formError) {
    engine::Log::Warning("Consent form failed (" + formError->message + "): ads without consent");
    RefreshAds(false);
  } else if (!ConsentStored()) {
    // Put off by the form's "Later": as while consent is missing, no ad is asked for.
    engine::Log::Info("Consent put off: no ads until a grown-up answers");
    _consentRunning = false;
  } else if (engine::Engine::Current().consent().CanRequestAds()) {
    // Only an answer that allows personalised ads lets the SDK personalise them.
    RefreshAds(isCMPConsent() && CanShowPersonalizedAds());
  } else {
    RefreshAds(false);
  }
  if (!_loadingHeld) return;
  _loadingHeld = false;
  if (LoadingManager* loading = LoadingManager::Instance()) loading->Continue();
}

void AdsManager::ShowPrivacyOptions() {
  if (_consentRunning) return;
  _consentRunning = true;
  engine::Engine::Current().consent().ShowPrivacyOptionsForm(engine::WhileAlive(
      engine::Ref<AdsManager>(*this),
      [](AdsManager& m, std::optional<engine::ConsentError> e) { m.OnPrivacyOptionsDismissed(e); }));
}

void AdsManager::OnPrivacyOptionsDismissed(std::optional<engine::ConsentError> formError) {
  _consentRunning = false;
  // A form that failed changes nothing: the answer given before stands.
  if (formError) {
    engine::Log::Warning("Consent form failed (" + formError->message + "): the stored answer stands");
    return;
  }
  if (!ConsentStored()) return;
  RefreshAds(CanShowPersonalizedAds());
}

engine::Routine AdsManager::WaitingCMP() {
  _timeCmp = Time_Reset_Cmp;
  while (_timeCmp > 0) {
    co_await Yield::Wait1;
    _timeCmp -= 1;
  }
}

void AdsManager::CheckReloadCMP() {
  if (_timeCmp != 0) return;
  if (ConsentStored()) return;
  // Never over what the child is doing: the form waits for the next break.
  _consentDue = true;
  // One countdown at a time: a renewed request starts it afresh.
  StopRoutine(_countdownCmp);
  _countdownCmp = StartRoutine(WaitingCMP());
}

void AdsManager::AtBreak() {
  if (!_consentDue) return;
  if (GameManager::IsAction || TutorialRuns()) return;
  _consentDue = false;
  if (ConsentStored()) return;
  ResetCmpRequest();
}
