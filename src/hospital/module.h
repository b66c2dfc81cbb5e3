#pragma once
#include "framework/scene_module.h"

// The hospital: the hall where the cat waits and the dentist's room with its five-stage game.
extern const SceneModule kHospitalModule;
