/*
 * Shows one pending consent request at a time. Awake hides the form, wires its buttons, builds the
 * purpose rows and registers with the consent service. A request then stores its callback in
 * _onChoice, and holding that callback is what makes the form count as shown. Accept, limited and
 * confirm all end in Answer, which closes the form and passes the choice on, while choose and back
 * only swap the two pages. Purposes are numbered from 1 in text keys and button calls but from 0
 * in the arrays.
 */
#include "services/house_ads/consent_form.h"

#include <string>

#include "framework/language/localized_text.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/image.h"
#include "platform/services/ads/local_consent_service.h"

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
  v.Field("limited", limited);
  v.Field("choose", choose);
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
  bind(limited, &ConsentForm::ButtonLimited);
  bind(choose, &ConsentForm::ButtonChoose);
  bind(back, &ConsentForm::ButtonBack);
  bind(confirm, &ConsentForm::ButtonConfirm);
  BuildRows();
  // A service told to answer for itself runs where nobody is there to tap (a test's own engine).
  if (auto* service = Service(); service && !service->Settings().unattendedAnswer) service->SetPresenter(this);
}

void ConsentForm::OnDestroy() {
  // At shutdown the engine may already be gone, and Service() reaches it through
  // Engine::Current().
  if (!engine::Engine::HasCurrent()) return;
  // The service was given a bare pointer to this form, so it must be cleared before the form is
  // freed.
  if (auto* service = Service()) service->SetPresenter(nullptr);
}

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
    // Rows go down from the template's own place: with a rowHeight of 128 the first copy sits on
    // it, the second 128 lower and the tenth 1152 lower.
    copy->transform().SetAnchoredPosition(first - engine::Vec2{0, rowHeight * float(i)});
    if (engine::Object* label = copy->Find("Label"))
      label->AddComponent<LocalizedText>([i](LocalizedText& t) { t.key = "consent.purpose." + std::to_string(i + 1); });
    engine::Object* toggle = copy->Find("Toggle");
    // A row without a toggle image still adds an empty entry, so that index i means the same
    // purpose here and in _toggles.
    _toggleImages.push_back(toggle ? engine::Ref<engine::Image>(toggle->GetComponent<engine::Image>()) : engine::Ref<engine::Image>());
    if (auto* button = toggle ? toggle->GetComponent<ButtonScaleAnimation>() : nullptr)
      _clicks.push_back(button->OnClick().Listen(engine::WhileAlive(self, [i](ConsentForm& f) { f.ButtonToggle(i + 1); })));
    copy->SetActive(true);
  }
}

void ConsentForm::ShowConsentForm(const std::string&, std::function<void(engine::ConsentAnswer)> onChoice) {
  _onChoice = std::move(onChoice);
  // Nothing is chosen for the parent: every purpose starts off.
  _toggles = {};
  for (int i = 0; i < kPurposes; ++i) ShowToggle(i);
  SetShown(main, true);
  SetShown(purposes, false);
  SetShown(root, true);
}

// Drops the pending callback without calling it: a form closed this way gives no answer.
void ConsentForm::Dismiss() {
  _onChoice = nullptr;
  SetShown(root, false);
}

bool ConsentForm::PurposesShown() const { return Shown() && purposes && purposes->activeSelf(); }

void ConsentForm::ShowToggle(int index) {
  // There may be fewer images than purposes, for instance none when the template is missing, yet
  // ShowConsentForm asks for all ten.
  if (std::size_t(index) >= _toggleImages.size()) return;
  if (auto* image = _toggleImages[std::size_t(index)].Get()) image->sprite = _toggles[std::size_t(index)] ? toggleOn : toggleOff;
}

void ConsentForm::Answer(engine::ConsentAnswer answer) {
  if (!_onChoice) return;
  // The callback is taken out first because Dismiss clears it, and it runs last so that it may ask
  // for the form again without that new form being closed. A second tap finds no callback and does
  // nothing.
  std::function<void(engine::ConsentAnswer)> chosen = std::move(_onChoice);
  Dismiss();
  chosen(answer);
}

void ConsentForm::ButtonAccept() { Answer({engine::ConsentChoice::AcceptAll, {}}); }

void ConsentForm::ButtonLimited() { Answer({engine::ConsentChoice::NonPersonalised, {}}); }

void ConsentForm::ButtonChoose() {
  if (!Shown()) return;
  SetShown(main, false);
  SetShown(purposes, true);
}

void ConsentForm::ButtonBack() {
  // The toggles keep their state on the way back, so opening the purposes again shows the same
  // picks; a new request is what clears them.
  if (!Shown()) return;
  SetShown(purposes, false);
  SetShown(main, true);
}

void ConsentForm::ButtonConfirm() {
  // A custom answer counts only from the page where the toggles can be seen.
  if (!PurposesShown()) return;
  Answer({engine::ConsentChoice::Custom, _toggles});
}

void ConsentForm::ButtonToggle(int purpose) {
  if (!PurposesShown() || purpose < 1 || purpose > kPurposes) return;
  // Purpose 3, for example, flips _toggles[2] and redraws the image at index 2.
  bool& on = _toggles[std::size_t(purpose - 1)];
  on = !on;
  ShowToggle(purpose - 1);
}
