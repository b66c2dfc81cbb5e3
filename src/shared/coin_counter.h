#pragma once
// A balance label that counts a reward up as its icons land: the label drops back by the
// reward, climbs an equal share with each icon and ends on the balance. The money bar, the
// tutorial's bar, the sink and the town's shops each keep one over their own label field.
#include <functional>
#include <memory>

#include "core/food.h"
#include "framework/callback.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class CoinCounter {
 public:
  // Flies `count` icons of `kind` from `origin` to `target`, calling `step` as each lands and
  // `complete` after the last.
  using Flight = std::function<void(LockedType kind, engine::Vec2 origin, engine::Vec2 target, int count,
                                    Callback<> step, Callback<> complete)>;

  // Writes to `label`, a field of the owner, read at every write (it may be set later or vanish).
  CoinCounter(const engine::Ref<engine::Text>& label, LockedType kind);
  CoinCounter(const CoinCounter&) = delete;
  CoinCounter& operator=(const CoinCounter&) = delete;

  // A negative value shows the saved balance instead. An amount held back is left out.
  void Show(int value);
  // Keeps `amount`, already in the balance, off the label until the next CountUp brings it in,
  // so a reward paid before its icons fly never shows early and is then taken back.
  void Hold(int amount);
  // What the counter last showed (0 before anything).
  int Shown() const { return _live->shown; }

  // Counts `amount`, already part of `balance`, up on the label as `icons` icons fly from
  // `origin` to `target`; the count ends on `balance` even when the amount does not split
  // evenly. `complete` runs after the last icon, also when the counter has gone meanwhile
  // (the icons then count nothing). Without a target, a flight or icons the label shows the
  // balance and `complete` runs at once. Whatever was held back is brought in by this count.
  void CountUp(int balance, int amount, engine::Vec2 origin, const engine::Object* target, int icons,
               const Flight& flight, Callback<> complete = nullptr);

  // The flight of the run-wide reward effects.
  static Flight EffectFlight();

 private:
  // What the icons in flight write through; it goes with the counter, so a late icon of a
  // scene that has gone counts nothing.
  struct Live {
    const engine::Ref<engine::Text>* label;
    int shown = 0;
    int held = 0;
    void Write(int value);
  };

  LockedType _kind;
  std::shared_ptr<Live> _live;
};
