/*
 * Lets a parent choose how adverts are shown, see the stored consent answer and reopen its form,
 * and copy the save out or in. OpenBehindGate hands Show to the grown-ups' gate as the callback
 * for a right answer. Whether the panel is open is read from the root object's active flag, and
 * the handlers that change something return at once while it is off. The ads choice is not held
 * here: SaveAdsChoice stores it and ShowTicks reads it back, so the ticks follow what is saved.
 */
#include "services/house_ads/ads_choice_panel.h"

#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "framework/language/localized_text.h"
#include "platform/engine/engine.h"
#include "platform/services/ads/consent_sdk.h"
#include "platform/store/save_transfer.h"
#include "services/ads/ads_manager.h"
#include "services/house_ads/consent_form.h"
#include "services/house_ads/grown_up_gate.h"

void AdsChoicePanel::Fields(engine::FieldVisitor& v) {
  v.Field("root", root);
  v.Field("asDesigned", asDesigned);
  v.Field("fewer", fewer);
  v.Field("onlyVideos", onlyVideos);
  v.Field("close", close);
  v.Field("consentAnswer", consentAnswer);
  v.Field("changeConsent", changeConsent);
  v.Field("exportSave", exportSave);
  v.Field("importSave", importSave);
}

void AdsChoicePanel::Awake() {
  if (auto* r = root.Get()) r->SetActive(false);
  const engine::Ref<AdsChoicePanel> self(*this);
  // A button reference left empty in the scene is skipped, so the panel still wakes with some of
  // its rows missing.
  auto bind = [&](engine::Ref<ButtonScaleAnimation>& button, AdsChoice choice) {
    if (button)
      _clicks.push_back(
          button->OnClick().Listen(engine::WhileAlive(self, [choice](AdsChoicePanel& p) { p.ButtonChoose(choice); })));
  };
  bind(asDesigned, AdsChoice::AsDesigned);
  bind(fewer, AdsChoice::Fewer);
  bind(onlyVideos, AdsChoice::OnlyVideos);
  if (close) _clicks.push_back(close->OnClick().Listen(engine::WhileAlive(self, [](AdsChoicePanel& p) { p.ButtonClose(); })));
  if (changeConsent)
    _clicks.push_back(
        changeConsent->OnClick().Listen(engine::WhileAlive(self, [](AdsChoicePanel& p) { p.ButtonChangeConsent(); })));
  if (exportSave)
    _clicks.push_back(exportSave->OnClick().Listen(engine::WhileAlive(self, [](AdsChoicePanel& p) { p.ButtonExportSave(); })));
  if (importSave)
    _clicks.push_back(importSave->OnClick().Listen(engine::WhileAlive(self, [](AdsChoicePanel& p) { p.ButtonImportSave(); })));
}

void AdsChoicePanel::ButtonExportSave() {
  if (!Shown()) return;
  engine::SaveTransfer* transfer = engine::Engine::Current().saveTransfer();
  if (!transfer) {
    engine::Log::Info("Ads choice: no save file in this run; nothing to keep");
    return;
  }
  const std::string name = transfer->Export();
  if (!name.empty()) engine::Log::Info("Ads choice: the save was kept as " + name);
}

void AdsChoicePanel::ButtonImportSave() {
  if (!Shown()) return;
  engine::SaveTransfer* transfer = engine::Engine::Current().saveTransfer();
  // No transfer object and a refusal from ChooseImport end alike: one log line, and the panel
  // stays open.
  if (!transfer || !transfer->ChooseImport())
    engine::Log::Info("Ads choice: no save file can be chosen in this run; press refused");
}

bool AdsChoicePanel::Shown() const { return root && root->activeSelf(); }

void AdsChoicePanel::OpenBehindGate() {
  if (Shown()) return;
  GrownUpGate* gate = GrownUpGate::Instance;
  // Without a gate the panel stays shut rather than opening to whoever pressed the button.
  if (!gate) {
    engine::Log::Warning("Ads choice: no grown-ups' gate; not opened");
    return;
  }
  gate->Open(engine::WhileAlive(engine::Ref<AdsChoicePanel>(*this), [](AdsChoicePanel& p) { p.Show(); }));
}

void AdsChoicePanel::Show() {
  if (auto* r = root.Get()) r->SetActive(true);
  ShowTicks();
  if (LocalizedText* answer = consentAnswer.Get()) answer->SetKey(ConsentAnswerKey());
}

// The order matters, from the widest answer to the narrowest. The stored purposes are read only
// when neither kind of advert may be shown: "0000000000" has no '1' and gives refused, while
// "0100000000" gives custom.
std::string AdsChoicePanel::ConsentAnswerKey() {
  const AdsManager* ads = AdsManager::Instance;
  if (!ads || !ads->ConsentStored()) return "adschoice.consent.none";
  if (ads->CanShowPersonalizedAds()) return "adschoice.consent.accepted";
  if (ads->CanShowAds()) return "adschoice.consent.limited";
  const std::string purposes = engine::Engine::Current().plainStore().GetString(engine::kTcfPurposeConsents, "");
  return purposes.find('1') == std::string::npos ? "adschoice.consent.refused" : "adschoice.consent.custom";
}

void AdsChoicePanel::ButtonChangeConsent() {
  if (!Shown()) return;
  AdsManager* ads = AdsManager::Instance;
  if (!ads) {
    engine::Log::Warning("Ads choice: no ads manager; the consent form cannot come back");
    return;
  }
  // The panel goes first, so the form takes its place. GatePassed must follow ShowPrivacyOptions,
  // because ShowConsentForm locks the form again each time it opens. If no form is up by then,
  // GatePassed leaves it locked and its answers ask for the gate as usual.
  ButtonClose();
  ads->ShowPrivacyOptions();
  if (ConsentForm* form = ConsentForm::Instance) form->GatePassed();
}

void AdsChoicePanel::ShowTicks() {
  const AdsChoice saved = SavedAdsChoice();
  const std::pair<const engine::Ref<ButtonScaleAnimation>*, AdsChoice> rows[] = {
      {&asDesigned, AdsChoice::AsDesigned}, {&fewer, AdsChoice::Fewer}, {&onlyVideos, AdsChoice::OnlyVideos}};
  // Each tick found is set on or off, not just the chosen one, so the row chosen before loses its
  // tick.
  for (auto [button, choice] : rows)
    if (ButtonScaleAnimation* b = button->Get())
      if (engine::Object* tick = b->gameObject().Find("Tick")) tick->SetActive(choice == saved);
}

void AdsChoicePanel::ButtonChoose(AdsChoice choice) {
  if (!Shown()) return;
  // Saved before ShowTicks, which reads the stored choice; the other way round the tick would stay
  // on the former row.
  SaveAdsChoice(choice);
  engine::Log::Info(std::string("Ads choice: ") + AdsChoiceName(choice));
  ShowTicks();
}

void AdsChoicePanel::ButtonClose() {
  if (auto* r = root.Get()) r->SetActive(false);
}
