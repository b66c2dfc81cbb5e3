// tool_sfx: synthesises every sound effect and music loop of the game, and the sound list.
//
// Regenerate after changing a recipe (output is deterministic: same code, same bytes):
//   cmake --build build --target tool_sfx && build/tools/tool_sfx [ASSET_DIR]
// ASSET_DIR defaults to the source tree's assets/. It writes
//   audio/sfx/NAME.wav    one per sound, 22050 Hz 16-bit mono, peaks at -3 dBFS (sustained
//                         tones held to -12 dBFS RMS, so they are not louder than the rest)
//   audio/music/NAME.wav  the four music loops, 22050 Hz 16-bit mono, peaks at -8 dBFS
//   audio/sounds.json     the editor's sound list: file and blocking duration per sound
// and prints each file's length and peak (and, for loops, the step across the loop point).
//
// Each sound draws its randomness from a generator seeded by its own name, so editing one
// recipe leaves every other file byte-for-byte the same.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "platform/base/json.h"
#include "recipes.h"
#include "wav_writer.h"

namespace {

constexpr double kSfxPeakDb = -3.0;
constexpr double kMusicPeakDb = -8.0;
constexpr double kMaxRms = 0.25;  // -12 dBFS

// How hard the wave bends across the loop point, against its typical bend inside the clip:
// around 1 is smooth, a click shows as a large number.
double SeamScore(const sfx::Buffer& b) {
  std::size_t n = b.size();
  if (n < 4) return 0;
  auto at = [&](std::size_t i) { return double(b[i % n]); };
  double sum = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) sum += std::pow(at(i - 1) - 2 * at(i) + at(i + 1), 2);
  double typical = std::sqrt(sum / double(n - 2)) + 1e-12;
  double seam = std::max(std::fabs(at(n - 2) - 2 * at(n - 1) + at(n)), std::fabs(at(n - 1) - 2 * at(n) + at(n + 1)));
  return seam / typical;
}

// Sustained tones sound far louder than clicks at the same peak; hold them back.
void LimitLoudness(sfx::Buffer& b, double maxRms) {
  double sum = 0;
  for (float s : b) sum += double(s) * s;
  double rms = std::sqrt(sum / double(b.size()));
  if (rms > maxRms) sfx::Scale(b, maxRms / rms);
}

void Finish(sfx::Buffer& b, bool loop, double peakDb) {
  if (loop) {
    // Subtracting the mean keeps the loop exact, where a filter would leave a seam.
    double mean = std::accumulate(b.begin(), b.end(), 0.0) / double(b.size());
    for (float& s : b) s = float(s - mean);
  } else {
    sfx::RemoveDc(b);
    sfx::FadeEdges(b, 0.002, 0.012);
  }
  sfx::NormalizePeak(b, peakDb);
  LimitLoudness(b, kMaxRms);
}

bool Write(const std::filesystem::path& path, const sfx::Buffer& b, bool loop) {
  if (!sfx::WriteWav(path.string(), b, sfx::kRate)) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
  }
  double peakDb = 20 * std::log10(std::max(1e-9, double(sfx::Peak(b))));
  std::printf("%-32s %6.2f s  peak %6.1f dBFS", path.filename().string().c_str(), sfx::Seconds(int(b.size())), peakDb);
  if (loop) std::printf("  loop seam %.2f", SeamScore(b));
  std::printf("\n");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = argc > 1 ? argv[1] : PURR_ASSET_DIR;
  std::filesystem::path sfxDir = assets / "audio" / "sfx", musicDir = assets / "audio" / "music";
  std::error_code ec;
  std::filesystem::create_directories(sfxDir, ec);
  std::filesystem::create_directories(musicDir, ec);

  engine::Json sounds = engine::Json::array(), music = engine::Json::array();
  bool ok = true;
  for (const sfx::SoundRecipe& r : sfx::SoundRecipes()) {
    sfx::Rng rng(sfx::SeedFromName(r.name));
    sfx::Buffer b = r.make(rng);
    Finish(b, r.loop, kSfxPeakDb);
    ok = Write(sfxDir / (std::string(r.name) + ".wav"), b, r.loop) && ok;
    sounds.push_back({{"soundName", r.name},
                      {"soundType", r.name},
                      {"audioClip", "audio/sfx/" + std::string(r.name) + ".wav"},
                      {"duration", std::round(double(r.duration) * 1000) / 1000}});
  }
  for (const sfx::MusicRecipe& r : sfx::MusicRecipes()) {
    sfx::Rng rng(sfx::SeedFromName(r.name));
    sfx::Buffer b = r.make(rng);
    Finish(b, true, kMusicPeakDb);
    ok = Write(musicDir / (std::string(r.name) + ".wav"), b, true) && ok;
    music.push_back({{"musicName", r.name}, {"musicType", r.name}, {"audioClip", "audio/music/" + std::string(r.name) + ".wav"}});
  }

  engine::Json list = {{"sounds", sounds}, {"music", music}};
  std::ofstream out(assets / "audio" / "sounds.json", std::ios::trunc);
  out << list.dump(2) << "\n";
  if (!out) {
    std::fprintf(stderr, "cannot write sounds.json\n");
    return 1;
  }
  return ok ? 0 : 1;
}
