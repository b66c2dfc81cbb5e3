#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace engine {

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  owner_->world().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A routine asked of a component that is not live does not start, so it cannot outlive it.
  if (!isActiveAndEnabled()) {
    Log::Warning("A routine was not started on " + owner_->Path() + ": its object is inactive");
    return {};
  }
  return RoutineScheduler::Current().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::Current().StopOwner(this); }

}  // namespace engine
