/*
 * Keeps at most one full-screen ad up, with the banner shown or hidden independently of it. Each
 * Show method goes through Open, which clears the previous ad and restarts _elapsed, and then
 * stores its own callbacks and timings. Update feeds frame time to Advance, which redraws the
 * countdown or the clip from the total elapsed time. An ad ends through Close, which reports to
 * the service, or through Dismiss, which drops the callbacks silently.
 */
#include "services/house_ads/house_ad_screens.h"

#include <cmath>

#include "framework/language/localized_text.h"
#include "framework/skeletal_widgets.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/services/ads/house_ad_service.h"
#include "services/house_ads/consent_form.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

void SetKey(engine::Text* text, const std::string& key) {
  if (!text) return;
  // The key is stored in the LocalizedText as well, so that the component and the text written
  // below agree.
  if (auto* localized = text->gameObject().GetComponent<LocalizedText>()) localized->key = key;
  text->text = engine::Engine::Current().localization().Get(key);
}

// Whole seconds still to go, as a child counts them: 3, 2, 1.
std::string SecondsLeft(float left) { return std::to_string(int(std::ceil(std::max(0.0f, left) - 1e-4f))); }

}  // namespace

void HouseAdScreens::Fields(engine::FieldVisitor& v) {
  v.Field("banner", banner);
  v.Field("interstitial", interstitial);
  v.Field("interstitialPicture", interstitialPicture);
  v.Field("interstitialTitle", interstitialTitle);
  v.Field("interstitialBody", interstitialBody);
  v.Field("interstitialWait", interstitialWait);
  v.Field("interstitialWaitFill", interstitialWaitFill);
  v.Field("interstitialWaitSeconds", interstitialWaitSeconds);
  v.Field("interstitialClose", interstitialClose);
  v.Field("rewarded", rewarded);
  v.Field("rewardedCat", rewardedCat);
  v.Field("rewardedYarn", rewardedYarn);
  v.Field("rewardedRingFill", rewardedRingFill);
  v.Field("rewardedSeconds", rewardedSeconds);
  v.Field("rewardedCaption", rewardedCaption);
  v.Field("rewardedDone", rewardedDone);
  v.Field("rewardedClose", rewardedClose);
  v.Field("appOpen", appOpen);
  v.Field("appOpenClose", appOpenClose);
  v.Field("cards", cards);
}

engine::HouseAdService* HouseAdScreens::Service() const {
  // Only our own service draws through us; a real network draws its own ads.
  return dynamic_cast<engine::HouseAdService*>(&engine::Engine::Current().mediation());
}

void HouseAdScreens::Awake() {
  // The ads show over every scene, for the whole run.
  gameObject().world().MarkPersistent(gameObject());
  for (auto* root : {&banner, &interstitial, &rewarded, &appOpen}) SetShown(*root, false);
  // The resting place is read once, before a clip has moved the yarn, because ShowClip adds its
  // offset to it; reading it later would take in an old offset.
  if (auto* yarn = rewardedYarn.Get()) _yarnHome = yarn->transform().AnchoredPosition();
  BindButtons();
  if (auto* service = Service()) {
    service->SetPresenter(this);
    // A banner asked for before we woke shows now.
    SetBannerVisible(service->BannerVisible());
  }
}

void HouseAdScreens::OnDestroy() {
  // Service() needs a current engine, which may be gone by the time this object is destroyed.
  if (!engine::Engine::HasCurrent()) return;
  if (auto* service = Service()) service->SetPresenter(nullptr);
}

void HouseAdScreens::BindButtons() {
  // One handler serves all three buttons, since Close acts on whichever screen _screen names.
  for (auto* button : {&interstitialClose, &rewardedClose, &appOpenClose}) {
    if (!button->Get()) continue;
    _clicks.push_back(button->Get()->OnClick().Listen(
        engine::WhileAlive(engine::Ref<HouseAdScreens>(*this), [](HouseAdScreens& self) { self.Close(); })));
  }
}

void HouseAdScreens::Open(Screen screen, const engine::Ref<engine::Object>& root) {
  // Dismiss also empties both callbacks, so callers must store theirs after Open, not before. An
  // ad replaced this way gets neither of its callbacks.
  Dismiss();
  _screen = screen;
  _elapsed = 0;
  SetShown(root, true);
}

void HouseAdScreens::ShowInterstitialCard(engine::HousePlace place, float closeDelay, std::function<void()> onClosed) {
  Open(Screen::Interstitial, interstitial);
  _onClosed = std::move(onClosed);
  _closeDelay = closeDelay;
  const std::size_t index = std::size_t(place);
  if (index < cards.size()) {
    const HouseAdCard& card = cards[index];
    if (auto* picture = interstitialPicture.Get()) picture->sprite = card.picture;
    SetKey(interstitialTitle.Get(), card.title);
    SetKey(interstitialBody.Get(), card.body);
  } else {
    engine::Log::Warning(std::string("House ads: no card for the place ") + engine::HousePlaceName(place));
  }
  // Draws the first state at once instead of leaving the last card's countdown up until the next
  // Update. With a delay of 0 the close button is there immediately.
  ShowWait(0);
}

void HouseAdScreens::ShowRewardedClip(float seconds, std::function<void()> onFinished, std::function<void()> onClosed) {
  Open(Screen::Rewarded, rewarded);
  _onFinished = std::move(onFinished);
  _onClosed = std::move(onClosed);
  _clipSeconds = seconds;
  _clipEnded = false;
  // The clip before this one may have ended with the caption hidden and the done sign up, so both
  // are put back.
  SetShown(rewardedCaption, true);
  SetShown(rewardedDone, false);
  if (auto* cat = rewardedCat.Get())
    if (auto* state = cat->player.state()) state->SetAnimation(0, "happy", true);
  ShowClip(0);
}

void HouseAdScreens::ShowAppOpenCard(std::function<void()> onClosed) {
  Open(Screen::AppOpen, appOpen);
  _onClosed = std::move(onClosed);
}

void HouseAdScreens::SetBannerVisible(bool visible) { SetShown(banner, visible); }

void HouseAdScreens::ShowConsentForm(const std::string& language, std::function<void(engine::ConsentAnswer)> onChoice) {
  if (auto* form = gameObject().GetComponent<ConsentForm>()) form->ShowConsentForm(language, std::move(onChoice));
}

void HouseAdScreens::Dismiss() {
  // The banner is left out on purpose: it follows SetBannerVisible alone and stays up while other
  // ads come and go.
  for (auto* root : {&interstitial, &rewarded, &appOpen}) SetShown(*root, false);
  _screen = Screen::None;
  _onClosed = nullptr;
  _onFinished = nullptr;
}

bool HouseAdScreens::CloseShown() const {
  switch (_screen) {
    case Screen::Interstitial: return _elapsed >= _closeDelay;
    // A clip can be closed from its first moment. Closing a 15 s clip after 6 s calls onClosed
    // without onFinished, so only the latter tells that it was watched to the end.
    case Screen::Rewarded:
    case Screen::AppOpen: return true;
    case Screen::None: break;
  }
  return false;
}

void HouseAdScreens::Close() {
  if (!CloseShown()) return;
  // Dismiss would erase the callback, so it is moved out first. It is called last because it may
  // open another ad, which a later Dismiss would take down again.
  std::function<void()> closed = std::move(_onClosed);
  Dismiss();
  if (closed) closed();
}

void HouseAdScreens::Update() { Advance(engine::Engine::Current().time().unscaledDeltaTime); }

void HouseAdScreens::Advance(float seconds) {
  if (_screen == Screen::None) return;
  _elapsed += seconds;
  if (_screen == Screen::Interstitial) ShowWait(_elapsed);
  if (_screen != Screen::Rewarded) return;
  // The time is capped so that the last frame lands exactly on the end: at 15.02 s of a 15 s clip
  // the ring is full, the seconds are blank and the yarn stops.
  ShowClip(std::min(_elapsed, _clipSeconds));
  // _clipEnded lets the ending below run once, though Advance keeps being called until the screen
  // is closed.
  if (_clipEnded || _elapsed < _clipSeconds) return;
  _clipEnded = true;
  SetShown(rewardedCaption, false);
  SetShown(rewardedDone, true);
  if (auto* cat = rewardedCat.Get())
    if (auto* state = cat->player.state()) state->SetAnimation(0, "giggle", true);
  // Moved out before the call because the callback may dismiss this screen or open another.
  // _onClosed stays stored, so a clip watched through reports its finish first and its closing
  // later.
  std::function<void()> finished = std::move(_onFinished);
  if (finished) finished();
}

void HouseAdScreens::ShowWait(float t) {
  const bool up = t >= _closeDelay;
  SetShown(interstitialWait, !up);
  if (auto* close = interstitialClose.Get()) close->gameObject().SetActive(up);
  if (up) return;
  if (auto* fill = interstitialWaitFill.Get()) fill->fillAmount = _closeDelay > 0 ? 1 - t / _closeDelay : 0;
  // With a delay of 4 s and 1 s gone, the fill is 0.75 and the label reads 3. The button replaces
  // both when t reaches 4.
  if (auto* text = interstitialWaitSeconds.Get()) text->text = SecondsLeft(_closeDelay - t);
}

engine::Vec2 HouseAdScreens::YarnAt(float t) {
  // Swings from one side of the cat to the other, hopping as it goes.
  return {-330 * std::cos(t * 1.4f), std::fabs(std::sin(t * 4.2f)) * 260};
}

// Everything is worked out from t alone, with nothing added up between frames, so any moment can
// be drawn directly. A clip of no length shows a full ring instead of dividing by zero.
void HouseAdScreens::ShowClip(float t) {
  if (auto* fill = rewardedRingFill.Get()) fill->fillAmount = _clipSeconds > 0 ? t / _clipSeconds : 1;
  if (auto* text = rewardedSeconds.Get()) text->text = t >= _clipSeconds ? "" : SecondsLeft(_clipSeconds - t);
  if (auto* yarn = rewardedYarn.Get()) {
    yarn->transform().SetAnchoredPosition(_yarnHome + YarnAt(t));
    yarn->transform().SetLocalRotation(-t * 220);
  }
}
