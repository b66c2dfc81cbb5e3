/*
 * Puts the consent question to the parent and passes one answer back to the consent service.
 * ShowConsentForm stores the service's callback, and that stored callback is also what marks the
 * form as shown. Accept, Refuse and Choose go through BehindGate, which needs the gate passed once
 * per showing; Later skips it. Every answer ends in Answer, which takes the callback, puts the
 * form away and only then calls it. Awake must have built the purpose rows before their toggles
 * can be drawn.
 */
#include "services/house_ads/consent_form.h"

#include <string>

#include "framework/language/localized_text.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/image.h"
#include "platform/services/ads/local_consent_service.h"
#include "services/house_ads/grown_up_gate.h"

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void ConsentForm::Fields(engine::FieldVisitor& v) {
  v.Field("root", root);
  v.Field("main", main);
  v.Field("purposes", purposes);
  v.Field("accept", accept);
  v.Field("refuse", refuse);
  v.Field("choose", choose);
  v.Field("later", later);
  v.Field("back", back);
  v.Field("confirm", confirm);
  v.Field("rowTemplate", rowTemplate);
  v.Field("rowHeight", rowHeight);
  v.Field("toggleOn", toggleOn);
  v.Field("toggleOff", toggleOff);
}

engine::LocalConsentService* ConsentForm::Service() const {
  // Only our own consent service asks through our form; another SDK brings its own.
  return dynamic_cast<engine::LocalConsentService*>(&engine::Engine::Current().consent());
}

void ConsentForm::Awake() {
  gameObject().world().MarkPersistent(gameObject());
  SetShown(root, false);
  const engine::Ref<ConsentForm> self(*this);
  auto bind = [&](engine::Ref<ButtonScaleAnimation>& button, void (ConsentForm::*handler)()) {
    if (!button) return;
    _clicks.push_back(button->OnClick().Listen(engine::WhileAlive(self, [handler](ConsentForm& f) { (f.*handler)(); })));
  };
  bind(accept, &ConsentForm::ButtonAccept);
  bind(refuse, &ConsentForm::ButtonRefuse);
  bind(choose, &ConsentForm::ButtonChoose);
  bind(later, &ConsentForm::ButtonLater);
  bind(back, &ConsentForm::ButtonBack);
  bind(confirm, &ConsentForm::ButtonConfirm);
  // The rows come before SetPresenter, so a form asked for as soon as the presenter is set already
  // finds its toggle images.
  BuildRows();
  // A service told to answer for itself runs where nobody is there to tap (a test's own engine).
  if (auto* service = Service(); service && !service->Settings().unattendedAnswer) service->SetPresenter(this);
}

void ConsentForm::OnDestroy() {
  // When the engine itself is shutting down there may be none left to ask, and Service() needs a
  // current one.
  if (!engine::Engine::HasCurrent()) return;
  // The service was given a plain pointer to this form, so it is taken back before the form goes.
  if (auto* service = Service()) service->SetPresenter(nullptr);
}

// Makes the purpose rows from the template, which stays hidden itself. Indexes run from 0 but
// names, text keys and purposes from 1: with i = 2 and a row height of 128, the copy is
// "Purpose3", sits 256 below the first and uses "consent.purpose.3".
void ConsentForm::BuildRows() {
  engine::Object* row = rowTemplate.Get();
  if (!row) return;
  row->SetActive(false);
  const engine::Vec2 first = row->transform().AnchoredPosition();
  const engine::Ref<ConsentForm> self(*this);
  for (int i = 0; i < kPurposes; ++i) {
    engine::Object* copy = gameObject().world().Instantiate(*row, row->parent());
    if (!copy) return;
    copy->name = "Purpose" + std::to_string(i + 1);
    copy->transform().SetAnchoredPosition(first - engine::Vec2{0, rowHeight * float(i)});
    if (engine::Object* label = copy->Find("Label"))
      label->AddComponent<LocalizedText>([i](LocalizedText& t) { t.key = "consent.purpose." + std::to_string(i + 1); });
    engine::Object* toggle = copy->Find("Toggle");
    // A row without a toggle still adds an empty entry, so that entry i keeps belonging to purpose
    // i + 1.
    _toggleImages.push_back(toggle ? engine::Ref<engine::Image>(toggle->GetComponent<engine::Image>()) : engine::Ref<engine::Image>());
    if (auto* button = toggle ? toggle->GetComponent<ButtonScaleAnimation>() : nullptr)
      _clicks.push_back(button->OnClick().Listen(engine::WhileAlive(self, [i](ConsentForm& f) { f.ButtonToggle(i + 1); })));
    // The copy comes from a template already switched off, so it has to be switched on.
    copy->SetActive(true);
  }
}

void ConsentForm::ShowConsentForm(const std::string&, std::function<void(engine::ConsentAnswer)> onChoice) {
  _onChoice = std::move(onChoice);
  _unlocked = false;
  // Nothing is chosen for the parent: every purpose starts off.
  _toggles = {};
  for (int i = 0; i < kPurposes; ++i) ShowToggle(i);
  SetShown(main, true);
  SetShown(purposes, false);
  SetShown(root, true);
}

void ConsentForm::Dismiss() {
  _onChoice = nullptr;
  _unlocked = false;
  // A gate opened for this form goes with it.
  if (GrownUpGate* gate = GrownUpGate::Instance; gate && gate->Shown()) gate->ButtonClose();
  SetShown(root, false);
}

// Dismiss hides the root but leaves the purposes page's own flag as it was, so that flag counts
// only while a form is pending.
bool ConsentForm::PurposesShown() const { return Shown() && purposes && purposes->activeSelf(); }

void ConsentForm::ShowToggle(int index) {
  // There may be fewer images than purposes, or none, when the template is missing or a copy
  // fails.
  if (std::size_t(index) >= _toggleImages.size()) return;
  if (auto* image = _toggleImages[std::size_t(index)].Get()) image->sprite = _toggles[std::size_t(index)] ? toggleOn : toggleOff;
}

// Gives the pending answer once: a second tap finds no callback and returns. The callback is moved
// out first because Dismiss clears it, and it runs last so that it may open a new form without
// Dismiss closing that one.
void ConsentForm::Answer(engine::ConsentAnswer answer) {
  if (!_onChoice) return;
  std::function<void(engine::ConsentAnswer)> chosen = std::move(_onChoice);
  Dismiss();
  chosen(answer);
}

void ConsentForm::BehindGate(void (ConsentForm::*action)()) {
  if (!Shown()) return;
  // One pass lasts for the whole showing: after Choose and Back, Accept answers at once.
  if (_unlocked) {
    (this->*action)();
    return;
  }
  GrownUpGate* gate = GrownUpGate::Instance;
  if (!gate) {
    // Never answered for the parent: without its gate the form takes only "Later".
    engine::Log::Warning("Consent form: no grown-ups' gate; the answer is refused");
    return;
  }
  gate->Open(engine::WhileAlive(engine::Ref<ConsentForm>(*this), [action](ConsentForm& f) {
    // Asked again because the form may have ended while the gate was up; the action must not run
    // for a form that no longer waits for an answer.
    if (!f.Shown()) return;
    f._unlocked = true;
    (f.*action)();
  }));
}

void ConsentForm::ButtonAccept() { BehindGate(&ConsentForm::Accept); }

void ConsentForm::ButtonRefuse() { BehindGate(&ConsentForm::Refuse); }

void ConsentForm::ButtonChoose() { BehindGate(&ConsentForm::OpenPurposes); }

void ConsentForm::ButtonLater() { Answer({engine::ConsentChoice::Later, {}}); }

void ConsentForm::Accept() { Answer({engine::ConsentChoice::AcceptAll, {}}); }

// Every purpose off: the house ads then run without consent, not personalised.
void ConsentForm::Refuse() { Answer({engine::ConsentChoice::Custom, {}}); }

void ConsentForm::OpenPurposes() {
  SetShown(main, false);
  SetShown(purposes, true);
}

// Only the page changes: the toggles keep their values and the form stays unlocked.
void ConsentForm::ButtonBack() {
  if (!Shown()) return;
  SetShown(purposes, false);
  SetShown(main, true);
}

void ConsentForm::ButtonConfirm() {
  // The purposes page opens only through OpenPurposes, behind the gate, and each new form starts
  // with it hidden. This check is therefore what lets Confirm answer without asking for the gate
  // itself.
  if (!PurposesShown()) return;
  Answer({engine::ConsentChoice::Custom, _toggles});
}

void ConsentForm::ButtonToggle(int purpose) {
  if (!PurposesShown() || purpose < 1 || purpose > kPurposes) return;
  // A reference, so the flip lands in the array: purpose 3 turns _toggles[2].
  bool& on = _toggles[std::size_t(purpose - 1)];
  on = !on;
  ShowToggle(purpose - 1);
}
