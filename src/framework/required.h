#pragma once
// The loud end of a door that cannot answer: a run-wide object reached while none exists is a
// programmer mistake (a scene set up without the run-wide template), not something to play
// around quietly. The message names what is missing and the scene that is running.
#include <string>
#include <string_view>
#include <typeinfo>

[[noreturn]] void FailRequired(std::string_view what);

// The type's name as written in the code ("AudioManager").
std::string ReadableTypeName(const std::type_info& type);
