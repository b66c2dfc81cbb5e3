/*
 * Binds the scene named Hospital to its component registration and to its section of the dump.
 */
#include "hospital/module.h"

#include "hospital/hospital_components.h"
#include "hospital/hospital_dump.h"

namespace {

void DumpHospitalSection(engine::Json& d) { d["hospital"] = Hospital::DumpHospital(); }

}  // namespace

const SceneModule kHospitalModule{.scene = "Hospital", .registerComponents = &RegisterHospitalComponents, .dump = &DumpHospitalSection};
