/*
 * Stops the program with a message naming the missing object and the active scene, and makes type
 * names readable for such messages.
 */
#include "framework/required.h"

#include <cassert>
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/engine.h"

void FailRequired(std::string_view what) {
  const std::string scene =
      engine::Engine::HasCurrent() ? "scene " + engine::Engine::Current().world().ActiveSceneName() : "no running engine";
  const std::string message = std::string(what) + " is missing in " + scene +
                              ": every scene runs with the run-wide objects of prefabs/RunWide.json";
  // Also on stderr: the log may be switched off, and the program stops here.
  if (engine::Engine::HasCurrent()) engine::Log::Error(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  assert(false && "a run-wide object is missing (see the message above)");
  // Still reached where NDEBUG removes the assert, so the function never returns, as its
  // [[noreturn]] promises.
  std::abort();
}

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // __cxa_demangle allocates its result with malloc; free also accepts the null left by a failure.
  std::free(name);
  return out;
}
