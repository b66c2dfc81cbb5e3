#pragma once
// The parent's ads choice, behind the grown-ups' gate: three big rows (as designed, fewer, only
// the videos my child chooses), a tick on the one saved, the consent answer stored with a button
// that brings the consent form back to change it, and a close button. A row saves its choice at
// once in the plain store, where the ads manager reads it before every advert. Below them, the
// save: a copy kept as a file, and one brought back.
#include <vector>

#include "framework/event.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"
#include "services/ads/ads_choice.h"

class ButtonScaleAnimation;
class LocalizedText;

class AdsChoicePanel : public Singleton<AdsChoicePanel> {
 public:
  engine::Ref<engine::Object> root;
  engine::Ref<ButtonScaleAnimation> asDesigned;
  engine::Ref<ButtonScaleAnimation> fewer;
  engine::Ref<ButtonScaleAnimation> onlyVideos;
  engine::Ref<ButtonScaleAnimation> close;
  // Each row has a "Tick" child, shown on the saved choice.
  engine::Ref<LocalizedText> consentAnswer;
  engine::Ref<ButtonScaleAnimation> changeConsent;
  // The save kept as a file outside the game, and brought back from one (engine::SaveTransfer).
  engine::Ref<ButtonScaleAnimation> exportSave;
  engine::Ref<ButtonScaleAnimation> importSave;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Opens the gate; the panel shows once it is passed (nothing when it is closed instead).
  void OpenBehindGate();
  bool Shown() const;

  void ButtonChoose(AdsChoice choice);
  void ButtonClose();
  // The consent form in place of this panel, its answers open: the gate was just passed.
  void ButtonChangeConsent();
  void ButtonExportSave();
  void ButtonImportSave();

  // The string-table key of the consent answer stored.
  static std::string ConsentAnswerKey();

 private:
  void Show();
  void ShowTicks();

  std::vector<Event<>::Subscription> _clicks;
};
