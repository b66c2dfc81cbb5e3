#pragma once
// The remote-configuration service: default values set by the game, values fetched from the
// service's source, and the fetched ones made active on request. Answers come later, on the
// main thread.
#include <functional>
#include <string>

#include "platform/base/json.h"

namespace engine {

enum class FetchStatus { None, Pending, Success, Failure };
const char* FetchStatusName(FetchStatus status);

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  // Adds these pairs (a JSON object of numbers, strings or booleans) to the defaults; a key
  // set again takes the newer default.
  virtual void SetDefaults(const Json& defaults) = 0;
  // Asks the source for its values, not older than `cacheExpirySeconds` (0: always ask).
  virtual void Fetch(int cacheExpirySeconds, std::function<void(FetchStatus)> answer) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // Makes the last fetched values the active ones.
  virtual void ActivateFetched() = 0;
  // The active value of `key` as text, else its default, else "".
  virtual std::string GetString(const std::string& key) const = 0;
};

// A scalar JSON value as the text a remote value reads as ("30", "0.5", "true", "abc").
std::string RemoteValueText(const Json& value);

}  // namespace engine
