// The run itself: setting the tower up, the clock and the needs each frame, the taps, the
// jumps and falls, dealing the steps again at the top, the points, the coins and the clocks.
#include "minigames/jumping/game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/game_utils.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/game_config.h"
#include "framework/effects/text_effect_manager.h"
#include "framework/loading/loading_manager.h"
#include "framework/object_tweens.h"
#include "framework/widgets/button_scale_animation.h"
#include "minigames/jumping/jump_tween.h"
#include "minigames/jumping/scrolling_background.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/tween/tween_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shared/cat/cat_body.h"

namespace Jumping {

namespace {

// How far below the layout the floor has gone once it can no longer be seen.
constexpr float kGroundGone = -2400;

// A label the scene leaves unset is passed over, so callers need no check of their own.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
  if (engine::Text* text = ref.Get()) text->text = value;
}

}  // namespace

void GameController::Fields(engine::FieldVisitor& v) {
  v.Field("vertical", vertical);
  v.Field("horizontal", horizontal);
  v.Field("stepCount", stepCount);
  // The tuning values are visited with the same visitor, among the controller's own fields, so
  // none of them may share a name with a field listed here.
  tuning.Fields(v);
  v.Field("character", character);
  v.Field("material", material);
  v.Field("root", root);
  v.Field("firstItem", firstItem);
  v.Field("fake", fake);
  v.Field("ground", ground);
  v.Field("startTitle", startTitle);
  v.Field("coinText", coinText);
  v.Field("scoreText", scoreText);
  v.Field("timeText", timeText);
  v.Field("timeFill", timeFill);
  v.Field("coinTarget", coinTarget);
  v.Field("pause", pause);
  v.Field("endGame", endGame);
  v.Field("endTitle", endTitle);
  v.Field("endTitleNormal", endTitleNormal);
  v.Field("endTitleHigh", endTitleHigh);
  v.Field("endTitleText", endTitleText);
  v.Field("endTitleNormalKey", endTitleNormalKey);
  v.Field("endTitleHighKey", endTitleHighKey);
  v.Field("endScoreText", endScoreText);
  v.Field("endHighScoreText", endHighScoreText);
  v.Field("endRewardText", endRewardText);
  v.Field("high", high);
  v.Field("btnReward", btnReward);
  v.Field("revival", revival);
  v.Field("revivalFill", revivalFill);
  v.Field("revivalText", revivalText);
  v.Field("btnNoThanks", btnNoThanks);
  v.Field("buttonPause", buttonPause);
  v.Field("buttonPauseContinue", buttonPauseContinue);
  v.Field("buttonPauseQuit", buttonPauseQuit);
  v.Field("buttonRevival", buttonRevival);
  v.Field("buttonNoThanks", buttonNoThanks);
  v.Field("buttonEndRewardX2", buttonEndRewardX2);
  v.Field("buttonEndQuit", buttonEndQuit);
  v.Field("buttonEndRetry", buttonEndRetry);
}

void GameController::Awake() {
  HookButtons();
  // Done before LoadData copies the first step, so that the copies are made from an aligned
  // template.
  AlignTemplate();
  LoadingManager* loading = LoadingManager::Instance();
  // Without a loading manager `_hooked` stays false, which tells Start to run both steps itself.
  if (!loading) return;
  engine::Ref<GameController> self(*this);
  loading->AddCallBackLoadData(engine::WhileAlive(self, [](GameController& g) { g.LoadData(); }));
  loading->AddCallBackEndLoading(engine::WhileAlive(self, [](GameController& g) { g.EndLoading(); }));
  _hooked = true;
}

void GameController::Start() {
  // Opened without a loading screen (a test's scene), both steps run at the first frame.
  if (_hooked) return;
  LoadData();
  EndLoading();
}

void GameController::OnDestroy() {
  // Left while paused: the next scene must not start frozen.
  if (_paused) engine::Time::SetTimeScale(1);
}

void GameController::HookButtons() {
  engine::Ref<GameController> self(*this);
  // One helper serves all the buttons through a pointer to the handler. The subscriptions are
  // gathered in `_clicks`, and a button that is not set is skipped.
  auto hook = [&](const engine::Ref<ButtonScaleAnimation>& button, void (GameController::*handler)()) {
    if (ButtonScaleAnimation* b = button.Get())
      _clicks.push_back(b->OnClick().Listen(engine::WhileAlive(self, [handler](GameController& g) { (g.*handler)(); })));
  };
  hook(buttonPause, &GameController::ButtonPause);
  hook(buttonPauseContinue, &GameController::ButtonPauseContinue);
  hook(buttonPauseQuit, &GameController::ButtonPauseQuit);
  hook(buttonRevival, &GameController::ButtonRevival);
  hook(buttonNoThanks, &GameController::ButtonNoThanks);
  hook(buttonEndRewardX2, &GameController::ButtonEndRewardX2);
  hook(buttonEndQuit, &GameController::ButtonEndQuit);
  hook(buttonEndRetry, &GameController::ButtonEndRetry);
}

void GameController::AlignTemplate() {
  // The platform lines up under the marker; the stub on the tower's other side mirrors it.
  Item* first = firstItem.Get();
  engine::Object* marker = fake.Get();
  if (!first || !marker) return;
  engine::Object* platform = first->gameObject().Child(0);
  if (!platform) return;
  engine::Vec3 at = platform->transform().Position();
  platform->transform().SetPosition({marker->transform().Position().x, at.y, at.z});
  if (engine::Object* stub = first->gameObject().Child(1)) {
    engine::Vec2 anchored = stub->transform().AnchoredPosition();
    // The platform has just been moved, so its anchored x is read afresh: at -300 it puts the stub
    // at 300. The stub's own height is kept.
    stub->transform().SetAnchoredPosition({-platform->transform().AnchoredPosition().x, anchored.y});
  }
}

// ---- Setting up.

void GameController::LoadData() {
  if (_loaded) return;
  // Set before the scene is checked, so a tower that could not be built is not tried again. A tap
  // then still starts the run, but OnTap stops at the empty step list.
  _loaded = true;
  Item* first = firstItem.Get();
  engine::Object* parent = root.Get();
  if (!first || !parent) {
    engine::Log::Warning("Jumping: no first step or no root for the steps; the tower is not built");
    return;
  }
  _items.clear();
  // One tween handle for each step, found by the same index. If a copy fails below, `_items` ends
  // up shorter than this list but not longer, so the index stays in range. The template needs its
  // slot even when stepCount is 0.
  _itemMoves.assign(std::size_t(std::max(stepCount, 1)), {});
  _itemPosition = {0, 100};
  first->transform().SetAnchoredPosition(_itemPosition);
  // The opening tower carries neither marks nor clocks; Recycle deals those as the score grows.
  first->Show(RandomSide(), false, false);
  _items.emplace_back(*first);
  // The cat starts on the side its first step faces, at that step's height.
  SetCatAt({first->Faces() == Item::Side::Left ? -horizontal : horizontal, _itemPosition.y});
  _origin = _position;
  _itemPosition.y += vertical;
  for (int i = 1; i < stepCount; ++i) {
    engine::Object* copy = gameObject().world().Instantiate(first->gameObject(), parent);
    Item* item = copy ? copy->GetComponent<Item>() : nullptr;
    if (!item) break;
    copy->name = "Step" + std::to_string(i);
    item->transform().SetAnchoredPosition(_itemPosition);
    item->Show(RandomSide(), false, false);
    _items.emplace_back(*item);
    _itemPosition.y += vertical;
  }
  // The loop leaves the point one step too high. With a `vertical` of 200 and four steps, they
  // stand at 100, 300, 500 and 700, and the point goes from 900 back to 700. Each jump slides the
  // steps down by 200, which frees 700 for the step that Recycle brings up, so this point stays
  // fixed from here on.
  _itemPosition.y -= vertical;
  _offset = {0, 0};
  if (ScrollingBackground* wall = material.Get()) wall->SetOffset(_offset);
  ShowScore();
  _coins.Show(0);
}

void GameController::EndLoading() {
  _time = tuning.startTime;
  ShowTime();
  _duration = 1;
  // Both timers start from a full interval, so the first change to the needs comes only after that
  // much play.
  _timePlay = tuning.feelingSeconds;
  _timeDirty = tuning.dirtSeconds;
  // Dressed as the wardrobe has it, with the marks its cleanliness shows; the dirt stays as it
  // is for the whole run.
  if (CatBody* cat = character.Get()) cat->SetSkin();
  AudioManager::Current().Play(MusicType::Jumping);
}

// ---- Each frame.

void GameController::Update() {
  const float dt = gameObject().world().FrameDelta();
  // The revival's countdown is ticked before the check on `_isPlay`, so it also runs while play is
  // stopped; the needs and the clock do not.
  TickRevival(dt);
  if (!_isPlay) return;
  TickNeeds(dt);
  TickCountdown(dt);
}

void GameController::TickNeeds(float dt) {
  GameState& state = GameState::Current();
  _timePlay -= dt;
  if (_timePlay <= 0) {
    // The interval is added, not assigned, so a late frame does not stretch the next one: with 10
    // seconds, a timer at -0.02 goes on from 9.98.
    _timePlay += tuning.feelingSeconds;
    state.Addition(StateType::Feeling, tuning.feelingPoints);
  }
  _timeDirty -= dt;
  if (_timeDirty <= 0) {
    _timeDirty += tuning.dirtSeconds;
    // Worked out from the need's present value each time, whereas the feeling changes by a fixed
    // amount.
    float step = DirtStep(state.Needs().Get(StateType::Dirty).current, tuning.dirtPoints);
    state.Addition(StateType::Dirty, step);
  }
}

void GameController::TickCountdown(float dt) {
  // Once the time has run out this returns early, so the run is not ended again from here in later
  // frames.
  if (_time <= 0) return;
  // `_duration` is the clock's rate, not a length: at 1.5, a frame of 0.02 seconds takes 0.03 off
  // the time.
  _time -= _duration * dt;
  ShowTime();
  if (_time > 0) return;
  // A jump in the air ends the run when it lands.
  if (!_isJump) EndGame();
}

// ---- Taps and jumps.

void GameController::OnTap(float worldX) {
  if (!_isPlay) {
    // Only the first tap starts a run; after it the panels over the play area take the taps.
    if (_started || !_loaded) return;
    StartPlaying();
  }
  if (_isJump) return;
  // The middle line is neither side: the tap starts the run but jumps nowhere.
  std::optional<Item::Side> side = TapSide(worldX);
  if (!side || _items.empty()) return;
  // Further taps are ignored from here until Landed or Fell clears the flag, or Jump gives up.
  _isJump = true;
  // The steps form a ring: with eight of them, index 7 is followed by 0. This must come before
  // Jump, which looks up its target by `_id`, as do the landing and the fall.
  _id = (_id + 1) % int(_items.size());
  ScrollWorld();
  Jump(*side);
}

void GameController::StartPlaying() {
  _started = true;
  _isPlay = true;
  SetShown(startTitle, false);
  AnalyticsManager::Current().LogEventWithString("Play_" + GameUtils::Version() + "_Jumping");
}

void GameController::ScrollWorld() {
  // The wall and the steps slide down together, so the tower never seems to move past the cat.
  const float ratio = GameConfig::Instance ? GameConfig::Instance->RatioScaleScreen() : 1.0f;
  const float from = _offset.y, to = _offset.y + ScrollStep(tuning.scroll, ratio);
  engine::Ref<GameController> self(*this);
  _scroll.Complete();
  _scroll = engine::TweenManager::Current()
                .To<float>([from] { return from; },
                           engine::WhileAlive(self,
                                              [](GameController& g, float y) {
                                                g._offset.y = y;
                                                if (ScrollingBackground* wall = g.material.Get()) wall->SetOffset(g._offset);
                                              }),
                           to, TimeJump)
                .SetTarget(this);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    Item* item = _items[i].Get();
    if (!item) continue;
    // The last move is brought to its end before the position is read, or the error would stay in
    // the tower. With steps 200 apart, a move to 100 caught at 110 would make the next target -90
    // instead of -100.
    _itemMoves[i].Complete();
    engine::Vec2 at = item->transform().AnchoredPosition();
    _itemMoves[i] = TweenAnchoredPosition(item->gameObject(), {at.x, at.y - vertical}, TimeJump, engine::kDefaultEase);
  }
  if (engine::Object* floor = ground.Get(); floor && floor->activeSelf()) {
    _groundMove.Complete();
    engine::Vec2 at = floor->transform().AnchoredPosition();
    _groundMove = TweenAnchoredPosition(*floor, {at.x, at.y - vertical}, TimeJump, engine::kDefaultEase);
    // The target is tested, not the present place, so the floor goes as soon as its move would
    // take it out of sight. Once inactive it is skipped by the check above.
    if (at.y - vertical < kGroundGone) floor->SetActive(false);
  }
}

void GameController::Jump(Item::Side side) {
  FaceCat(side);
  CatBody* cat = character.Get();
  Item* step = StepAt(_id);
  if (!cat || !step) {
    // No tween will follow to clear the flag, and all later taps would be ignored if it stayed
    // set.
    _isJump = false;
    return;
  }
  engine::Ref<GameController> self(*this);
  _jump.Kill();
  if (step->Faces() == side) {
    AudioManager::Current().Play(SoundType::JumpingJump);
    PlayCat("jump", "idle_happy", TimeJump);
    // The point counts at take-off, so a coin and the faster clock that comes with it do not wait
    // for the landing.
    AddScore();
    // Only x changes: ScrollWorld lowers the target step by `vertical` to the cat's height within
    // the same TimeJump. The arc rises half a step and ends at the height it began.
    _position = {side == Item::Side::Left ? -horizontal : horizontal, _position.y};
    _jump = TweenAnchoredJump(cat->gameObject(), _position, vertical * 0.5f, TimeJump)
                .OnComplete(engine::WhileAlive(self, [](GameController& g) { g.Landed(); }));
    return;
  }
  AudioManager::Current().Play(SoundType::JumpingFall);
  PlayCat("fall", "idle_sad", 0);
  // The end lies under the step just left: with a `vertical` of 200 that step slides from 100 to
  // -100, while the cat drops to -200.
  _position = {FallX(side, _position.x, horizontal), -vertical};
  _jump = TweenAnchoredJump(cat->gameObject(), _position, vertical, TimeFall)
              .OnComplete(engine::WhileAlive(self, [](GameController& g) { g.Fell(); }));
}

void GameController::Landed() {
  if (Item* step = StepAt(_id); step && step->IsElement()) {
    step->HideElement();
    AddTime();
  }
  // The step left behind is moved while taps are still blocked, so the next ScrollWorld finds the
  // whole tower in place.
  Recycle();
  _isJump = false;
  // Checked after AddTime, so a clock on this step can keep a run going whose time ran out during
  // the jump.
  if (_time <= 0) EndGame();
}

void GameController::Fell() {
  // The clock on the step missed is lost with it.
  if (Item* step = StepAt(_id)) step->HideElement();
  // The steps have already slid down for this jump, so the top place must be filled after a fall
  // too, or the tower would be one step short.
  Recycle();
  _isJump = false;
  EndGame();
}

void GameController::Recycle() {
  if (_items.empty()) return;
  // The step behind the current one, wrapping the other way round: with eight steps and `_id` 0 it
  // is 7.
  const int left = _id == 0 ? int(_items.size()) - 1 : _id - 1;
  Item* item = StepAt(left);
  if (!item) return;
  // A slide still running would pull the step down again from the top place set next.
  _itemMoves[std::size_t(left)].Complete();
  item->transform().SetAnchoredPosition(_itemPosition);
  bool mark = false;
  // The draw must lie above the threshold, so a higher threshold makes marks rarer: at 70 only 71
  // to 99 give one, 29 draws in 100. Without a threshold there is no mark.
  if (std::optional<int> above = MarkThreshold(_score, tuning.marks)) mark = engine::Random::Range(0, 100) > *above;
  item->Show(RandomSide(), mark, CarriesClock(_score, tuning.clockEvery));
}

void GameController::AddScore() {
  ++_score;
  ShowScore();
  if (!PaysCoin(_score, tuning.coinEvery)) return;
  // This counts the coins of the run; the wallet is not touched here.
  ++_coin;
  // Each coin also makes the clock run faster: with a speedUp of 0.1, three coins take the rate
  // from 1 to 1.3.
  _duration += tuning.speedUp;
  // The label counts the coin in when it lands.
  _coins.CountUp(_coin, 1, {0, 0}, coinTarget.Get(), 1, CoinCounter::EffectFlight());
}

void GameController::AddTime() {
  _time += tuning.clockBonus;
  ShowTime();
  AudioManager::Current().Play(SoundType::JumpingCollectTime);
  if (CatBody* cat = character.Get(); cat && TextEffectManager::Instance)
    TextEffectManager::Instance->PlayEffectText("+" + std::to_string(RoundHalfEven(tuning.clockBonus)),
                                                cat->transform().Position().xy() + engine::Vec2{0, 4}, 5, nullptr);
}

// ---- What shows.

void GameController::ShowTime() {
  // Clocks can lift the time above startTime. With 33 seconds left of a startTime of 30, the label
  // reads 33 while the bar just stays full. Time below zero shows as 0, and a startTime of 0
  // empties the bar instead of dividing by it.
  SetText(timeText, std::to_string(std::max(0, RoundHalfEven(_time))));
  if (engine::Image* fill = timeFill.Get())
    fill->fillAmount = tuning.startTime > 0 ? std::clamp(_time / tuning.startTime, 0.0f, 1.0f) : 0;
}

void GameController::ShowScore() { SetText(scoreText, std::to_string(_score)); }

void GameController::SetCatAt(engine::Vec2 anchored) {
  // Kept apart from the transform, since jumps work out their target from it, and set even when
  // there is no cat.
  _position = anchored;
  if (CatBody* cat = character.Get()) cat->transform().SetAnchoredPosition(anchored);
}

void GameController::FaceCat(Item::Side side) {
  CatBody* cat = character.Get();
  if (!cat) return;
  engine::Vec3 s = cat->transform().LocalScale();
  // The cat is drawn facing left; mirrored, it faces right.
  cat->transform().SetLocalScale(side == Item::Side::Left ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, s.y, s.z});
}

void GameController::PlayCat(const char* once, const char* then, float delay) {
  CatBody* cat = character.Get();
  engine::SkeletonGraphic* skeleton = cat ? cat->anim.Get() : nullptr;
  // Without a skeleton only the animation is left out; the jump itself still runs.
  if (!skeleton || !skeleton->state()) return;
  skeleton->state()->SetAnimation(0, once, false);
  skeleton->state()->AddAnimation(0, then, true, delay);
}

void GameController::SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

int GameController::RandomSide() const { return engine::Random::Range(0, 2) == 0 ? -1 : 1; }

// Null stands both for an index outside the ring and for a step that is gone, so one check by the
// caller covers the two.
Item* GameController::StepAt(int index) const {
  if (index < 0 || index >= int(_items.size())) return nullptr;
  return _items[std::size_t(index)].Get();
}

// Looks one step past `_id` with the same wrap as OnTap, so it names the side the next tap has to
// hit. Left is the answer when there is no such step.
Item::Side GameController::NextSide() const {
  if (_items.empty()) return Item::Side::Left;
  const Item* next = StepAt((_id + 1) % int(_items.size()));
  return next ? next->Faces() : Item::Side::Left;
}

}  // namespace Jumping
