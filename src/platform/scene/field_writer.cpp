/*
 * Runs a component's own Fields declaration through a FieldWriter to get its JSON.
 */
#include "platform/scene/field_writer.h"

namespace engine {

Json WriteFields(Component& component) {
  FieldWriter writer(component.gameObject());
  component.Fields(writer);
  return writer.result();
}

}  // namespace engine
