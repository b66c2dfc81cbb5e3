/*
 * Builds a persistent canvas with a text strip on it and keeps the strip's words in step with the
 * state of the save. On each update StoreBanner ages the notice, reads the store's status, retries
 * the saves when its timer runs out, and passes the resulting text to Show, which touches the
 * scene only when the words change.
 */
#include "app/store_banner.h"

#include "platform/engine/engine.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace app {

namespace {
constexpr float kStripHeight = 150;
// Above every scene's own canvases.
constexpr int kSortingOrder = 30000;
}  // namespace

std::string StoreBannerText(bool writable, const std::string& reason, const std::string& notice) {
  std::string text;
  if (!writable) text = "Progress cannot be saved right now: " + reason + ".";
  if (!notice.empty()) text += (text.empty() ? "" : "\n") + notice;
  return text;
}

StoreBanner& AddStoreBanner(engine::Engine& eng, const std::string& notice) {
  engine::World& world = eng.world();
  engine::Object& root = world.CreateObject("StoreBanner");
  world.MarkPersistent(root);
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;

  engine::Object& strip = world.CreateObject("Strip", &root);
  engine::RectData& r = strip.transform().mutableRect();
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 1};
  r.sizeDelta = {0, kStripHeight};
  auto& back = strip.AddComponent<engine::Image>();
  back.color = engine::Color{0.16f, 0.12f, 0.2f, 0.88f};
  // It tells, and never takes a tap meant for the game below it.
  back.raycastTarget = false;

  engine::Object& label = world.CreateObject("Text", &strip);
  engine::RectData& lr = label.transform().mutableRect();
  lr.anchorMin = {0, 0};
  lr.anchorMax = {1, 1};
  lr.sizeDelta = {-60, -20};
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 38;
  text.color = engine::Color::White();

  auto& banner = root.AddComponent<StoreBanner>();
  banner.notice = notice;
  banner.strip = strip;
  banner.label = text;
  // Must start hidden, to match the empty shown_: Show returns early when the text is unchanged,
  // so an empty first text would not hide it.
  strip.SetActive(false);
  return banner;
}

void StoreBanner::Update() {
  engine::Engine& eng = engine::Engine::Current();
  const float dt = eng.time().unscaledDeltaTime;
  if (!notice.empty() && (noticeLeft_ -= dt) <= 0) notice.clear();
  engine::StoreStatus status = eng.obscuredStore().Status();
  // The timer runs only while saving is blocked, so the first retry comes about 5 seconds into the
  // first block, not at once.
  if (!status.writable && (untilRetry_ -= dt) <= 0) {
    untilRetry_ = kRetrySeconds;
    // The game saves when a value changes; this also writes what waits while nothing changes.
    eng.obscuredStore().Save();
    eng.plainStore().Save();
    // Read again, so a save that worked takes the warning down in this same update.
    status = eng.obscuredStore().Status();
  }
  Show(StoreBannerText(status.writable, status.reason, notice));
}

void StoreBanner::Show(const std::string& text) {
  if (text == shown_ || !strip || !label) return;
  shown_ = text;
  label->text = text;
  strip->SetActive(!text.empty());
}

}  // namespace app
