/*
 * Reads a float that must fill the whole text, through from_chars where the library offers it for
 * floats and through strtof elsewhere. Either way the result is written only on success, so a
 * caller can preset a default.
 */
#include "platform/base/std_compat.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

namespace detail {

bool ParseFloatByStrtof(std::string_view text, float& out) {
  if (text.empty()) return false;
  // from_chars takes neither of these, strtof takes both.
  if (text.front() == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) return false;
  // strtof needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(copy.c_str(), &end);
  // Stopping early means leftover text, as in "1.5kg"; ERANGE is why errno is cleared before the
  // call.
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = value;
  return true;
}

}  // namespace detail

bool ParseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars)
  float value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p != text.data() + text.size()) return false;
  out = value;
  return true;
#else
  return detail::ParseFloatByStrtof(text, out);
#endif
}

}  // namespace engine
