#include "app/device_language.h"

#include <cstdlib>
#include <cstring>

namespace app {

std::string DeviceLanguage(const std::string& option, const char* lcAll, const char* lang) {
  if (option == "vi") return "Vietnamese";
  if (option == "en") return "English";
  // An empty LC_ALL does not count as set, as for the C library.
  const char* locale = lcAll && *lcAll ? lcAll : lang;
  if (locale && std::strncmp(locale, "vi", 2) == 0) return "Vietnamese";
  return "English";
}

std::string DeviceLanguage(const std::string& option) {
  return DeviceLanguage(option, std::getenv("LC_ALL"), std::getenv("LANG"));
}

}  // namespace app
