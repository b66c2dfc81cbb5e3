#pragma once
// The jumping game: the cat, in its clothes and its dirt, climbs a tower of ten steps that
// stick out left or right, one step a tap, to the side tapped; the world scrolls down under it.
// A jump to the side the next step faces scores, a wrong one is a fall. The 30-second clock
// runs faster as the score grows, clocks on some steps add time, every tenth point earns a coin.
// A fall or the end of time offers one revival for a rewarded video, then the end panel pays the
// coins (a video doubles them) and keeps the best score. Steps that are left behind are dealt
// again at the top, so the ten steps make an endless tower.
#include <optional>
#include <string>
#include <vector>

#include "framework/event.h"
#include "minigames/jumping/item.h"
#include "minigames/jumping/jumping_rules.h"
#include "platform/base/json.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"
#include "shared/coin_counter.h"

class ButtonScaleAnimation;
class CatBody;

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace Jumping {

class ScrollingBackground;

class GameController : public engine::Component {
 public:
  enum class State { Waiting, Playing, Paused, RevivalOffered, Ended };

  static constexpr float TimeJump = 0.2f;  // seconds of a good jump
  static constexpr float TimeFall = 0.5f;  // seconds of a fall
  static constexpr float kRevealAlpha = 0.8f;
  static constexpr float kRevealFade = 0.3f;
  static constexpr float kCardGrow = 0.5f;

  // Editor fields.
  float vertical = 400;    // step spacing, and how far a fall drops
  float horizontal = 200;  // the cat's offset to the side of the tower
  int stepCount = 10;
  Tuning tuning;
  engine::Ref<CatBody> character;
  engine::Ref<ScrollingBackground> material;
  engine::Ref<engine::Object> root;  // parent of the steps made from the first
  engine::Ref<Item> firstItem;       // step 0, and the template of the others
  engine::Ref<engine::Object> fake;  // its x lines the template's platform up
  engine::Ref<engine::Object> ground;  // the floor the tower stands on, left behind on the first jump
  engine::Ref<engine::Object> startTitle;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Image> timeFill;
  engine::Ref<engine::Object> coinTarget;
  engine::Ref<engine::Object> pause;
  engine::Ref<engine::Image> endGame;  // its child 0 is the card
  engine::Ref<engine::Image> endTitle;
  std::string endTitleNormal;
  std::string endTitleHigh;
  engine::Ref<engine::Text> endTitleText;
  std::string endTitleNormalKey;
  std::string endTitleHighKey;
  engine::Ref<engine::Text> endScoreText;
  engine::Ref<engine::Text> endHighScoreText;
  engine::Ref<engine::Text> endRewardText;
  engine::Ref<engine::Object> high;
  engine::Ref<engine::Object> btnReward;
  engine::Ref<engine::Object> revival;
  engine::Ref<engine::Image> revivalFill;
  engine::Ref<engine::Text> revivalText;
  engine::Ref<engine::Object> btnNoThanks;
  // The buttons, heard by the controller.
  engine::Ref<ButtonScaleAnimation> buttonPause;
  engine::Ref<ButtonScaleAnimation> buttonPauseContinue;
  engine::Ref<ButtonScaleAnimation> buttonPauseQuit;
  engine::Ref<ButtonScaleAnimation> buttonRevival;
  engine::Ref<ButtonScaleAnimation> buttonNoThanks;
  engine::Ref<ButtonScaleAnimation> buttonEndRewardX2;
  engine::Ref<ButtonScaleAnimation> buttonEndQuit;
  engine::Ref<ButtonScaleAnimation> buttonEndRetry;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The play area's press, at world x.
  void OnTap(float worldX);

  void ButtonPause();
  void ButtonPauseContinue();
  void ButtonPauseQuit();
  void ButtonRevival();
  void ButtonNoThanks();
  void ButtonEndRewardX2();
  void ButtonEndQuit();
  void ButtonEndRetry();

  // Ends the run: the first time it offers the revival, after that it pays and shows the end.
  void EndGame();

  // Reads for the dump and tests.
  State CurrentState() const;
  int Score() const { return _score; }
  int Coins() const { return _coin; }
  float TimeLeft() const { return _time; }
  float Duration() const { return _duration; }
  float RevivalLeft() const { return _timeRevival; }
  bool IsJumping() const { return _isJump; }
  bool RevivalUsed() const { return _isRevival; }
  int StepId() const { return _id; }
  const std::vector<engine::Ref<Item>>& Items() const { return _items; }
  Item* StepAt(int index) const;
  // The side the step after the present one faces: where the next tap must go.
  Item::Side NextSide() const;
  engine::Vec2 CatPosition() const { return _position; }
  engine::Vec2 BackgroundOffset() const { return _offset; }
  engine::Json Dump() const;

 private:
  void LoadData();
  void EndLoading();
  void AlignTemplate();
  void HookButtons();
  void TickRevival(float dt);
  void TickNeeds(float dt);
  void TickCountdown(float dt);
  void StartPlaying();
  void ScrollWorld();
  void Jump(Item::Side side);
  void Landed();
  void Fell();
  void Recycle();
  void AddScore();
  void AddTime();
  void ShowTime();
  void ShowScore();
  void OpenRevival();
  void Revive();
  void ShowEnd(bool record, int best);
  void PayDouble();
  void LeaveForHub();
  void SetCatAt(engine::Vec2 anchored);
  void FaceCat(Item::Side side);
  void PlayCat(const char* once, const char* then, float delay);
  void SetShown(const engine::Ref<engine::Object>& object, bool shown);
  int RandomSide() const;

  std::vector<engine::Ref<Item>> _items;
  std::vector<engine::TweenHandle> _itemMoves;
  int _id = 0;
  engine::Vec2 _itemPosition{0, 100};
  engine::Vec2 _position{};
  engine::Vec2 _origin{};
  engine::Vec2 _offset{};
  bool _started = false;  // the first tap came
  bool _isPlay = false;
  bool _isJump = false;
  bool _isRevival = false;
  bool _ended = false;
  bool _paused = false;
  int _score = 0;
  int _coin = 0;
  float _time = 0;
  float _duration = 1;
  float _timePlay = 0;
  float _timeDirty = 0;
  float _timeRevival = 0;
  bool _hooked = false;  // the loading screen runs the loading steps
  bool _loaded = false;
  CoinCounter _coins{coinText, LockedType::Coin};
  engine::TweenHandle _scroll;
  engine::TweenHandle _jump;
  engine::TweenHandle _groundMove;
  engine::TweenHandle _endFade;
  engine::TweenHandle _endGrow;
  std::vector<Event<>::Subscription> _clicks;
};

}  // namespace Jumping
