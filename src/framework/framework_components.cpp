#include "framework/framework_components.h"

#include "framework/notifications/notification_manager.h"
#include "framework/skeletal_widgets.h"
#include "platform/scene/component_registry.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& r) {
  r.Register<SkeletalFx>("SkeletalFx");
  r.Register<SkeletalUi>("SkeletalUi");
  r.Register<NotificationManager>("NotificationManager");
}
