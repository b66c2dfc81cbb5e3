#pragma once
// The device's language as the engine names it ("English", "Vietnamese"): the --language
// option when given, else the system locale (LC_ALL, else LANG; "vi..." is Vietnamese).
#include <string>

namespace app {

std::string DeviceLanguage(const std::string& option, const char* lcAll, const char* lang);
// The same from the process's own environment.
std::string DeviceLanguage(const std::string& option);

}  // namespace app
