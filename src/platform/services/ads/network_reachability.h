#pragma once
// Whether the device reports any way to reach the internet.
namespace engine {

class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace engine
