#pragma once
// A consent service that never answers, for a scene opened on its own in the window to try it:
// the scene shows at once, without the parent's form over it, and since the ads start only once
// consent is answered, no ad is ever requested. Stored answers are left as they are.
#include "platform/services/ads/consent_sdk.h"

namespace app {

class UnansweredConsent final : public engine::ConsentSdk {
 public:
  void Reset() override {}
  void RequestInfoUpdate(engine::ConsentRequestParameters, Answer) override {}
  void LoadAndShowConsentFormIfRequired(Answer) override {}
  bool CanRequestAds() const override { return false; }
};

}  // namespace app
