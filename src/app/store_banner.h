#pragma once
// A strip at the top of the screen that tells the player, in a few words, when progress cannot
// be saved and why, or that a backup of a damaged save was brought back. While saving is
// blocked it tries the saves again every few seconds, and it hides once they work.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Engine;
class Object;
class Text;
}  // namespace engine

namespace app {

class StoreBanner : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 5;
  static constexpr float kNoticeSeconds = 10;

  // Shown for kNoticeSeconds, on its own or under the reason saving is blocked.
  std::string notice;
  // The strip, shown only while there is something to tell, and its words.
  engine::Ref<engine::Object> strip;
  engine::Ref<engine::Text> label;

  void Start() override { Update(); }
  void Update() override;

 private:
  void Show(const std::string& text);

  float untilRetry_ = kRetrySeconds;
  float noticeLeft_ = kNoticeSeconds;
  std::string shown_;
};

// The player's words for why progress cannot be saved, with the notice; empty when all is well.
std::string StoreBannerText(bool writable, const std::string& reason, const std::string& notice);

// Puts the banner over every scene of the game that runs in `eng`.
StoreBanner& AddStoreBanner(engine::Engine& eng, const std::string& notice);

}  // namespace app
