#include "hospital/module.h"

const SceneModule kHospitalModule{.scene = "Hospital"};
