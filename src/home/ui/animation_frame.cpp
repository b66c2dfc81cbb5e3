/*
 * Plays a list of sprites on one image by counting _time down and moving _id on when it runs out.
 * Each enabling starts again from the first sprite.
 */
#include "home/ui/animation_frame.h"

#include "platform/base/log.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Home {

void AnimationFrame::Fields(engine::FieldVisitor& v) {
  v.Field("fps", fps);
  v.Field("loop", loop);
  v.Field("img", img);
  v.Field("sprites", sprites);
}

void AnimationFrame::OnEnable() {
  _id = 0;
  // A rate of zero or less would give no usable step. A _time of zero makes Update return at once,
  // and the first sprite still shows.
  if (fps <= 0) {
    engine::Log::Warning("AnimationFrame " + gameObject().Path() + ": a rate of " + std::to_string(fps) +
                         " frames a second cannot run; it stands still");
    _time = _timeStep = 0;
  } else {
    _time = _timeStep = 1.0f / float(fps);
  }
  if (sprites.empty()) {
    engine::Log::Warning("AnimationFrame " + gameObject().Path() + " has no sprites");
    _time = 0;
    return;
  }
  ShowSprite();
}

void AnimationFrame::ShowSprite() {
  if (engine::Image* image = img.Get()) image->sprite = sprites[std::size_t(_id)];
}

void AnimationFrame::Update() {
  if (_time <= 0) return;
  _time -= engine::Time::deltaTime();
  if (_time > 0) return;
  // The remainder carries over; one sprite at most per engine frame.
  _time += _timeStep;
  ++_id;
  // With three sprites _id runs 0, 1, 2. At 3 a loop returns to 0, while a single run steps back
  // to 2, keeping the index valid, and hides the object.
  if (std::size_t(_id) >= sprites.size()) {
    if (!loop) {
      _id = int(sprites.size()) - 1;
      _time = 0;
      gameObject().SetActive(false);
      return;
    }
    _id = 0;
  }
  ShowSprite();
}

}  // namespace Home
