/*
 * Answers consent requests on this machine, turning a choice on the form into four TCF strings in
 * the preference store. RequestInfoUpdate decides whether a form is required; showing one parks
 * the caller's callback in pending_; Choose stores the choice and releases that callback.
 * Callbacks go out through Later, so a caller is not answered inside its own call.
 */
#include "platform/services/ads/local_consent_service.h"

#include "platform/base/log.h"
#include "platform/services/deliver_later.h"

namespace engine {

namespace {
// Stored and Reset both walk this list, so a key written by Store but absent here would survive a
// reset.
constexpr const char* kKeys[] = {kTcfPurposeConsents, kTcfVendorConsents, kTcfVendorLegitimateInterests,
                                 kTcfPurposeLegitimateInterests};

// "1" at each granted position, counting from 1.
std::string Bits(std::initializer_list<int> granted, int length) {
  std::string bits(length, '0');
  // Positions must lie in 1..length. Bits({2, 7, 9, 10}, 10) gives "0100001011".
  for (int n : granted) bits[n - 1] = '1';
  return bits;
}
}  // namespace

TcfStrings TcfStringsFor(const ConsentAnswer& answer) {
  // Serves as both length and position: the vendor strings end at this vendor, whose bit is their
  // last character.
  const int vendors = LocalConsentService::kAdVendor;
  switch (answer.choice) {
    case ConsentChoice::AcceptAll:
      return {Bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10), Bits({vendors}, vendors), Bits({vendors}, vendors),
              Bits({2, 7, 9, 10}, 10)};
    case ConsentChoice::NonPersonalised:
      // Storing and measuring, but no profile (purposes 3 and 4) to choose ads by.
      return {Bits({1, 2, 7, 9, 10}, 10), Bits({vendors}, vendors), Bits({vendors}, vendors), Bits({2, 7, 9, 10}, 10)};
    case ConsentChoice::Custom:
    case ConsentChoice::Later: break;
  }
  TcfStrings strings;
  bool any = false;
  // With only purposes 1 and 3 on, this gives "1010000000" and sets the vendor's bit; with none
  // on, the vendor's bit stays 0 too.
  for (bool on : answer.purposes) {
    strings.purposeConsents += on ? '1' : '0';
    any = any || on;
  }
  // The parent chose each purpose: no legitimate interest is claimed beside the choice.
  strings.vendorConsents = any ? Bits({vendors}, vendors) : Bits({}, vendors);
  strings.vendorLegitimateInterests = Bits({}, vendors);
  strings.purposeLegitimateInterests = Bits({}, 10);
  return strings;
}

LocalConsentService::LocalConsentService(PrefStore& plainStore, LocalConsentSettings settings)
    : store_(plainStore), settings_(settings) {}

LocalConsentService::~LocalConsentService() { *alive_ = false; }

void LocalConsentService::Later(std::function<void()> fn) {
  // The weak pointer lets a queued callback find the service gone and do nothing, which is what
  // makes capturing this in ShowForm possible.
  DeliverLater([alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
    if (auto a = alive.lock(); a && *a) fn();
  });
}

bool LocalConsentService::Stored() const {
  // Tests presence, not content: a Custom answer with every purpose off still counts as stored.
  for (const char* key : kKeys)
    if (store_.HasKey(key)) return true;
  return false;
}

void LocalConsentService::Reset() {
  for (const char* key : kKeys) store_.DeleteKey(key);
  if (!store_.Save()) Log::Warning("Consent: the reset could not be saved");
  // After a reset no form is required until the next RequestInfoUpdate finds the store empty.
  required_ = false;
}

void LocalConsentService::RequestInfoUpdate(ConsentRequestParameters parameters, Answer answer) {
  parameters_ = parameters;
  if (settings_.failInfoUpdate) {
    Later([answer = std::move(answer)] {
      if (answer) answer(ConsentError{1, "consent information could not be updated"});
    });
    return;
  }
  // Set before the answer is delivered; a failed update above leaves the earlier value in place.
  required_ = !Stored();
  Later([answer = std::move(answer)] {
    if (answer) answer(std::nullopt);
  });
}

// False means the answer is already on its way and the caller must just return. It is copied, not
// moved, because on true the caller still hands it to ShowForm.
bool LocalConsentService::CanShowForm(const Answer& answer) {
  if (settings_.failForm) {
    Later([answer] {
      if (answer) answer(ConsentError{2, "the consent form could not be loaded"});
    });
    return false;
  }
  if (pending_) {
    // Already up: that one's answer stays the one the form gives.
    Later([answer] {
      if (answer) answer(std::nullopt);
    });
    return false;
  }
  return true;
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Answer answer) {
  if (!CanShowForm(answer)) return;
  // Comes after CanShowForm, so a form set to fail reports its error even when none was required.
  if (!required_) {
    Later([answer = std::move(answer)] {
      if (answer) answer(std::nullopt);
    });
    return;
  }
  ShowForm(std::move(answer));
}

void LocalConsentService::ShowPrivacyOptionsForm(Answer answer) {
  if (CanShowForm(answer)) ShowForm(std::move(answer));
}

void LocalConsentService::ShowForm(Answer answer) {
  // A non-empty pending_ also means that a form is up, so an empty callback is replaced by one
  // that does nothing; otherwise Choose would refuse the answer.
  pending_ = answer ? std::move(answer) : Answer([](std::optional<ConsentError>) {});
  ++formsShown_;
  // An attached presenter wins over the unattended answer. With neither, the form stays up until
  // Choose is called.
  if (!presenter_ && settings_.unattendedAnswer) {
    Later([this, choice = *settings_.unattendedAnswer] { Choose(choice); });
    return;
  }
  if (presenter_)
    presenter_->ShowConsentForm(language_ ? language_() : "English",
                                [alive = std::weak_ptr<bool>(alive_), this](ConsentAnswer choice) {
                                  // The presenter may hold this callback longer than the service
                                  // lives.
                                  if (!alive.expired()) Choose(choice);
                                });
}

void LocalConsentService::Store(const ConsentAnswer& answer) {
  const TcfStrings strings = TcfStringsFor(answer);
  store_.SetString(kTcfPurposeConsents, strings.purposeConsents);
  store_.SetString(kTcfVendorConsents, strings.vendorConsents);
  store_.SetString(kTcfVendorLegitimateInterests, strings.vendorLegitimateInterests);
  store_.SetString(kTcfPurposeLegitimateInterests, strings.purposeLegitimateInterests);
  if (!store_.Save()) Log::Warning("Consent: the answer could not be saved; it holds for this run only");
}

bool LocalConsentService::Choose(const ConsentAnswer& answer) {
  // A second answer to the same form finds pending_ empty and changes nothing.
  if (!pending_) return false;
  // Put off ("Later"): nothing is stored, so the game stays without ads and may ask again.
  if (answer.choice != ConsentChoice::Later) Store(answer);
  required_ = false;
  if (presenter_) presenter_->Dismiss();
  Answer done = std::move(pending_);
  // A moved-from function has no guaranteed state, so it is emptied explicitly; CanShowForm and
  // CanRequestAds test it.
  pending_ = nullptr;
  Later([done] { done(std::nullopt); });
  return true;
}

// Reopening the form holds ads back while it is up, even with an answer stored. Putting it off
// then brings them back under the old answer.
bool LocalConsentService::CanRequestAds() const { return !required_ && !pending_ && Stored(); }

}  // namespace engine
