// The last stage: the row of nine new teeth, buying and unlocking them, fitting one into the gap,
// and the end panel with its coins and the video that doubles them.
#include "core/game_state.h"
#include "core/game_utils.h"
#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "hospital/dentist_touch.h"
#include "hospital/hospital_ads.h"
#include "hospital/hospital_screens.h"
#include "hospital/new_teeth_store.h"
#include "hospital/patient.h"
#include "hospital/sprinkle.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/tween/tween_manager.h"
#include "shared/money.h"

namespace Hospital {

namespace {

// The cover must stay the item's first child; DumpRoom finds it the same way.
engine::Object* LockCover(engine::Object* item) { return item ? item->Child(0) : nullptr; }

void SetTouch(engine::Object* item, bool on) {
  if (DentistTouch* touch = item ? item->GetComponent<DentistTouch>() : nullptr) touch->on = on;
}

}  // namespace

// Brings the row in line with the store: an unlocked tooth takes touches and loses its cover, a
// locked one the reverse. Ids count from 1 and sit at index id - 1. The loop stops before
// kFreeTeeth, so that tooth keeps the state the scene gave it.
void DentistRoom::LoadListTeeth() {
  for (int id = 1; id < kFreeTeeth && std::size_t(id) <= listTeeths.size(); ++id) {
    engine::Object* item = listTeeths[std::size_t(id - 1)].Get();
    bool unlocked = NewTeethStore::IsUnlocked(id);
    SetTouch(item, unlocked);
    if (engine::Object* cover = LockCover(item)) cover->SetActive(!unlocked);
  }
}

void DentistRoom::SetTextPriceTeeth() {
  // The same test as in OnClickBuyTeeth, so a balance equal to the price leaves it white and is
  // enough to buy. The colours hold for the balance at this moment; call this again after it
  // changes.
  bool short_ = GameState::Current().Wallet().Balance(LockedType::Gem) < kTeethPrice;
  for (int id = 1; id <= kGemTeeth && std::size_t(id) <= listTeeths.size(); ++id) {
    if (NewTeethStore::IsUnlocked(id)) continue;
    engine::Object* cover = LockCover(listTeeths[std::size_t(id - 1)].Get());
    engine::Object* label = cover ? cover->Child(1) : nullptr;
    if (engine::Text* price = label ? label->GetComponent<engine::Text>() : nullptr)
      price->color = short_ ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  }
}

// Sorts by id: 1 to kGemTeeth cost gems, those above it up to kFreeTeeth - 1 cost a video, and
// kFreeTeeth itself is refused because it is never for sale. An owned tooth is refused too, so it
// cannot be paid for twice.
void DentistRoom::OnClickBuyTeeth(int id) {
  if (id < 1 || id >= kFreeTeeth || NewTeethStore::IsUnlocked(id)) return;
  if (id > kGemTeeth) {
    engine::Ref<DentistRoom> self(this);
    // The room is looked up again when the video reports back, and a video not watched unlocks
    // nothing.
    Ads::ShowVideoReward([self, id](bool watched) {
      if (DentistRoom* r = self.Get(); r && watched) r->UnlockNewTeeth(id);
    });
    return;
  }
  if (GameState::Current().Wallet().Balance(LockedType::Gem) < kTeethPrice) {
    engine::Ref<DentistRoom> self(this);
    // The purchase is not taken up again after the shortage; the callback only recolours the
    // prices, and the player has to tap once more.
    OpenGemShortage(nullptr, nullptr, nullptr, engine::WhileAlive(self, [](DentistRoom& r) { r.SetTextPriceTeeth(); }));
    return;
  }
  // The gems and the tooth in one commit; the currency bar redraws from the balance's change.
  if (!NewTeethStore::Buy(id, kTeethPrice)) return;
  UnlockNewTeeth(id);
  SetTextPriceTeeth();
}

// Where both ways of buying end. The gem path arrives with the tooth already stored by Buy, while
// the video path depends on the Unlock here to store it.
void DentistRoom::UnlockNewTeeth(int id) {
  if (id < 1 || std::size_t(id) > listTeeths.size()) return;
  engine::Object* item = listTeeths[std::size_t(id - 1)].Get();
  SetTouch(item, true);
  if (engine::Object* cover = LockCover(item)) cover->SetActive(false);
  NewTeethStore::Unlock(id);
}

// Puts a tooth in hand by noting its object, its id and its resting place; SetNewTeeth needs all
// three to judge the fit, dress the patient and send the tooth back. Once one is fitted, no other
// can be picked.
void DentistRoom::OnClickTeeth(int id) {
  if (_curGameStage != GameStage::New_Teeth || isAction || _fitted) return;
  if (id < 1 || std::size_t(id) > listTeeths.size() || !NewTeethStore::IsUnlocked(id)) return;
  engine::Object* item = listTeeths[std::size_t(id - 1)].Get();
  if (!item) return;
  currentTeeth = engine::Ref<engine::Object>(*item);
  curNewTeethId = id;
  currentTeethOriginPos = item->transform().LocalPosition();
  _curToolState = ToolState::New_Teeth;
  AudioManager::Current().Play(SoundType::DentistPickUpTool);
  ResetTimeTut();
}

void DentistRoom::SetNewTeeth() {
  engine::Object* item = currentTeeth.Get();
  engine::Object* gap = hurtTeeth.Get();
  if (!item) return;
  // A missing gap counts as exactly kFitReach, which fails the strict comparison below, so the
  // tooth just goes back.
  float off = gap ? engine::Vec2::Distance(item->transform().Position().xy(), gap->transform().Position().xy()) : kFitReach;
  if (off < kFitReach && !_fitted) {
    // Set first, so another call during the wait before EndGame cannot fit a tooth again or
    // schedule a second payout.
    _fitted = true;
    ShowCaption();
    ResetTimeTut();
    if (DentistPatientCharacter* p = character.Get()) {
      p->SetNewTeeth(curNewTeethId);
      p->SetAnimNewTeeth();
    }
    if (Sprinkle* burst = newTeethParticle.Get()) burst->Burst();
    AudioManager::Current().Play(SoundType::DentistStepDone);
    engine::TweenManager::Current().DelayedCall(kEndAfter, ThisGame([this] { EndGame(); })).SetTarget(&gameObject());
  }
  // Runs after a fit as well: the patient now wears the tooth, and the item returns to its place
  // in the row.
  item->transform().SetLocalPosition(currentTeethOriginPos);
}

void DentistRoom::EndGame() {
  // Blocks picking teeth and the idle hints while the end panel is up.
  isAction = true;
  engine::Image* panel = endGame.Get();
  engine::Vec2 origin = panel ? panel->transform().Position().xy() : transform().Position().xy();
  if (engine::Text* reward = endRewardText.Get()) {
    reward->text = std::to_string(kReward);
    origin = reward->transform().Position().xy();
  }
  // Saved before the coins fly: leaving mid-flight keeps them.
  Money::PayOut(LockedType::Coin, kReward, origin, kRewardIcons);
  // Marks the single reward as paid, the one state in which OnClickButtonX2Reward will offer a
  // video.
  _rewardPaid = kReward;
  AudioManager::Current().Play(SoundType::JumpingHighScore);
  // The reward is paid by now, so a missing panel costs the player only the display.
  if (!panel) return;
  engine::Object& o = panel->gameObject();
  o.SetActive(true);
  o.SetAsLastSibling();
  panel->color.a = 0;
  _panelFade = TweenImageAlpha(*panel, 0.8f, 0.3f, engine::Ease::Linear);
  if (engine::Object* card = o.Child(0)) {
    // The card grows from nothing; OutBack carries it slightly past full size before it settles.
    card->transform().SetLocalScale({0, 0, 1});
    _cardGrow = TweenLocalScale(*card, {1, 1, 1}, 0.5f, engine::Ease::OutBack);
  }
}

void DentistRoom::OnClickButtonX2Reward() {
  if (!EndPanelShown() || _rewardPaid != kReward) return;
  engine::Ref<DentistRoom> self(this);
  unsigned game = _game;
  Ads::ShowVideoReward([self, game](bool watched) {
    DentistRoom* r = self.Get();
    // Once a game: a second video, or one that pays after the panel has gone, pays nothing.
    if (!r || !watched || r->_game != game || r->_rewardPaid != kReward) return;
    // Changed before the payout, so any later video callback of this game fails the check above.
    r->_rewardPaid = 2 * kReward;
    engine::Vec2 origin = r->transform().Position().xy();
    if (engine::Text* reward = r->endRewardText.Get()) {
      reward->text = std::to_string(2 * kReward);
      origin = reward->transform().Position().xy();
    }
    // Pays one more kReward, not two, because EndGame paid the first: if it were 50, the label
    // would read 100 and the wallet would have received 50 twice.
    Money::PayOut(LockedType::Coin, kReward, origin, kRewardIcons);
    if (engine::Object* b = r->btnReward.Get()) b->SetActive(false);
    Ads::LogEvent("Ads_" + GameUtils::Version() + "_Brush_Teeth_X2_Reward");
  });
}

}  // namespace Hospital
