#include "framework/framework_components.h"

#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_source_pool.h"
#include "framework/skeletal_widgets.h"
#include "platform/scene/component_registry.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& r) {
  r.Register<SkeletalFx>("SkeletalFx");
  r.Register<SkeletalUi>("SkeletalUi");
  r.Register<AudioManager>("AudioManager");
  r.Register<AudioSourcePool>("AudioSourcePool");
}
