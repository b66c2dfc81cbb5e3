#pragma once
// A consent service that never answers, for a scene opened on its own and for a test that wants
// the ads quiet: the scene shows at once, without the parent's form over it, and since the ads
// start only once consent is answered, no ad is ever requested. Stored answers are left as they
// are.
#include "platform/services/ads/consent_sdk.h"

namespace engine {

class UnansweredConsent final : public ConsentSdk {
 public:
  void Reset() override {}
  void RequestInfoUpdate(ConsentRequestParameters, Answer) override {}
  void LoadAndShowConsentFormIfRequired(Answer) override {}
  void ShowPrivacyOptionsForm(Answer) override {}
  bool CanRequestAds() const override { return false; }
};

}  // namespace engine
