#pragma once
// The consent-management SDK (IAB TCF v2). It keeps its answers as the standard
// "IABTCF_..." strings in the device's plain preference store, where the game reads them.
// Answers come later, on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
  int code = 0;
  std::string message;
};

class ConsentSdk {
 public:
  using Answer = std::function<void(std::optional<ConsentError>)>;

  virtual ~ConsentSdk() = default;

  // Forgets the stored consent (the strings included).
  virtual void Reset() = 0;
  virtual void RequestInfoUpdate(ConsentRequestParameters parameters, Answer answer) = 0;
  // Shows the form when the last update said one is required; answers when it is dismissed
  // (at once, later, when none was needed).
  virtual void LoadAndShowConsentFormIfRequired(Answer answer) = 0;
  // Shows the form again although an answer is stored (the parent changing it from the
  // settings): a new answer replaces the stored one, putting it off keeps it. Answers when the
  // form is dismissed.
  virtual void ShowPrivacyOptionsForm(Answer answer) = 0;
  virtual bool CanRequestAds() const = 0;
};

// The keys the consent strings are stored under.
inline constexpr const char* kTcfPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr const char* kTcfVendorConsents = "IABTCF_VendorConsents";
inline constexpr const char* kTcfVendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
inline constexpr const char* kTcfPurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";

}  // namespace engine
