/*
 * Enters the hospital's component types in the registry under the text names that scene files use.
 * The Hospital scene module points to this function as its registerComponents. The names are
 * therefore tied to saved scenes: a C++ class can be renamed freely, but changing a string here
 * would cut off the scenes that use it.
 */
#include "hospital/hospital_components.h"

#include "hospital/break_teeth.h"
#include "hospital/brush_zone.h"
#include "hospital/dentist_room.h"
#include "hospital/dentist_touch.h"
#include "hospital/dirty_teeth.h"
#include "hospital/hall_cat.h"
#include "hospital/hall_room.h"
#include "hospital/hospital_button.h"
#include "hospital/hospital_controller.h"
#include "hospital/patient.h"
#include "hospital/pulse.h"
#include "hospital/sprinkle.h"
#include "hospital/virus.h"
#include "hospital/virus_controller.h"
#include "platform/scene/component_registry.h"

void RegisterHospitalComponents(engine::ComponentRegistry& registry) {
  using namespace Hospital;
  registry.Register<HospitalController>("HospitalController");
  registry.Register<HallRoom>("HallRoom");
  // The only entry whose name differs from its class: scenes must say HallCat, not Character.
  registry.Register<Character>("HallCat");
  registry.Register<HospitalButton>("HospitalButton");
  registry.Register<DentistRoom>("DentistRoom");
  registry.Register<DentistTouch>("DentistTouch");
  registry.Register<DentistPatientCharacter>("DentistPatientCharacter");
  registry.Register<DirtyTeeth>("DirtyTeeth");
  registry.Register<BrushZone>("BrushZone");
  registry.Register<BreakTeeth>("BreakTeeth");
  registry.Register<VirusController>("VirusController");
  registry.Register<Virus>("Virus");
  registry.Register<Sprinkle>("Sprinkle");
  registry.Register<Pulse>("Pulse");
}
