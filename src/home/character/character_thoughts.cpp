// What the cat thinks of when its countdown runs out, how it refuses, and where a tap on a
// thought leads.
#include <array>

#include "core/game_utils.h"
#include "framework/tween_extensions.h"
#include "home/character/bubble.h"
#include "home/character/cat_links.h"
#include "home/character/character.h"
#include "platform/base/random.h"
#include "shared/cat/cat_surroundings.h"

namespace Home {

using namespace cat_links;

namespace {

// An animation left null means that no need is pressing, which is how NeedCheck tells that it has
// nothing to show.
struct Thought {
  const char* animation;
  Bubble::BubbleType icon;
};

// One row of the lookup in StateGoToRoom: the animation is the key compared with _animName, and
// the other two are what a tap on it uses.
struct RoomOfThought {
  std::string_view animation;
  std::string_view room;
  std::string_view suffix;
};

// A thought's or refusal's room, and the event its tap logs.
constexpr std::array<RoomOfThought, 9> kRooms{{
    {"thought_bubble_sick", "Bathroom", "_Sick_Bubbles_Touch"},
    {"angry_sick", "Bathroom", "_Sick_Bubbles_Touch"},
    {"thought_bubble_toilet", "Bathroom", "_Toilet_Bubbles_Touch"},
    {"angry_toilet", "Bathroom", "_Toilet_Bubbles_Touch"},
    {"thought_bubble_bath", "Bathroom", "_Bath_Bubbles_Touch"},
    {"thought_bubble_hungry", "Kitchen", "_Hungry_Bubbles_Touch"},
    {"thought_bubble_sleep", "Bedroom", "_Sleep_Bubbles_Touch"},
    {"angry_sleep", "Bedroom", "_Sleep_Bubbles_Touch"},
    {"thought_bubble_play", "Living", "_Play_Bubbles_Touch"},
}};

}  // namespace

// The order of the tests is the priority, and only the first need that matches is shown. With
// Satiety at 0.25 and Dirty at 0.4 both are low, yet the cat thinks of food; the bath waits until
// Satiety is back at 0.3 or more. Sickness and the toilet go before every bar.
void Character::NeedCheck() {
  _animName.clear();
  Thought thought{nullptr, Bubble::BubbleType::Bath};
  if (IsSick()) thought = {"thought_bubble_sick", Bubble::BubbleType::Sick};
  else if (IsPee()) thought = {"thought_bubble_toilet", Bubble::BubbleType::Toilet};
  else if (Need(StateType::Satiety) < 0.3f) thought = {"thought_bubble_hungry", Bubble::BubbleType::Hungry};
  else if (Need(StateType::Dirty) < 0.5f) thought = {"thought_bubble_bath", Bubble::BubbleType::Bath};
  else if (Need(StateType::Alertness) < 0.2f) return Sleepy();
  else if (Need(StateType::Feeling) < 0.2f) thought = {"thought_bubble_play", Bubble::BubbleType::Play};
  // Nothing pressing: the cat idles quietly until something restarts its cycle.
  if (!thought.animation) return;
  ShowThought(thought.animation, thought.icon);
}

// The name kept in _animName is what StateGoToRoom later looks up and what Angry compares with the
// playing animation, so it is set before the animation starts.
void Character::ShowThought(std::string_view animation, Bubble::BubbleType icon) {
  _animName = std::string(animation);
  if (Bubble* b = bubble.Get()) b->State(icon);
  Play(animation, false, [this] { EndThought(); });
  ShowBubble(true);
}

// Sets a new random countdown to the next thought and forgets the name, so a tap after this finds
// no room.
void Character::EndThought() {
  _time = float(engine::Random::Range(5, 10));
  _animName.clear();
  ResetDefaultAnim();
  ShowBubble(false);
}

// The thought comes in two steps: a drowsy animation picked by Feeling, then the bubble. _animName
// stays empty through the first step, so the room lookup finds nothing until the bubble is up.
void Character::Sleepy() {
  TweenExtensions::Float(1.0f, [] { PlayCache(SoundType::Yawn, false); });
  const char* toSleep = Need(StateType::Feeling) >= 0.5f ? "idle_happy_to_sleep" : "idle_angry_to_sleep";
  Play(toSleep, false, [this] { ShowThought("thought_bubble_sleep", Bubble::BubbleType::Sleep); });
}

void Character::Angry(AngryState angryState, bool isContinue) {
  if (GameManager::InTutorial()) return;
  // A thought or refusal already showing is not restarted by another press.
  if (!_animName.empty() && CurrentAnimation() == _animName) return;
  StatePause();
  // This state lets PointerClick answer a tap on the refusal even under the lock, and keeps a
  // caress from cutting it short.
  state = State::Angry;
  // Sickness is the default: an AngryState other than Sleep or Toilet shows the sick refusal.
  Thought angry{"angry_sick", Bubble::BubbleType::Sick};
  if (angryState == AngryState::Sleep) angry = {"angry_sleep", Bubble::BubbleType::Sleep};
  else if (angryState == AngryState::Toilet) angry = {"angry_toilet", Bubble::BubbleType::Toilet};
  _animName = angry.animation;
  Sound(SoundType::AngryCat);
  if (Bubble* b = bubble.Get()) b->State(angry.icon);
  // The state and the name are cleared before the idle returns. The cat's cycle goes on only if
  // the caller asked for it; otherwise it stays paused here.
  Play(angry.animation, false, [this, isContinue] {
    state = State::None;
    _animName.clear();
    ResetDefaultAnim();
    ShowBubble(false);
    if (isContinue) StateContinue();
  });
  ShowBubble(true);
}

// An empty _animName matches no row, so without a thought or refusal nothing happens.
// "thought_bubble_hungry" asks for the Kitchen and logs "Emoji_", the version and
// "_Hungry_Bubbles_Touch".
void Character::StateGoToRoom() {
  if (GameManager::InTutorial()) return;
  for (const auto& r : kRooms) {
    if (r.animation != _animName) continue;
    Surroundings().AskForRoom(r.room);
    LogEvent("Emoji_" + GameUtils::Version() + std::string(r.suffix));
    return;
  }
}

}  // namespace Home
