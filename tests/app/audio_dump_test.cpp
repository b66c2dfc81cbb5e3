// What plays, as the driver's dump shows it, with the audio manager's own test scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "framework/audio/audio_manager.h"
#include "temp_store.h"

namespace {


// The streams come before the driver because members are built in the order declared, and the
// driver's constructor is given both.
struct AudioDriver {
  std::ostringstream out, err;
  app::Driver driver;

  explicit AudioDriver(const std::string& store) : driver(Make(store), out, err) {}
  static app::Options Make(const std::string& store) {
    app::Options o;
    o.headless = true;
    o.storePath = store;
    o.scene = "AudioCheck";
    o.clock = engine::DateTime::Parse("2026-03-01T08:00:00");
    return o;
  }
  // Runs script lines; the status of the first that stops the run, or 0.
  int Do(const std::string& lines) {
    std::istringstream in(lines);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      std::string error;
      auto cmd = app::ParseLine(line, ++n, error);
      EXPECT_TRUE(cmd) << line << ": " << error;
      // EXPECT_TRUE does not leave the function, so a bad line must return here before cmd is
      // read.
      if (!cmd) return 2;
      if (auto status = driver.Execute(*cmd)) return *status;
    }
    return 0;
  }
};

}  // namespace

TEST(AudioDump, ListsTheSoundsHeardAndTheMusicPlaying) {
  AudioDriver d(TempStore("audio-dump"));
  ASSERT_EQ(d.Do("frames 2\nexpect music == null\nexpect audioSwitches.sound == true"), 0) << d.err.str();
  ASSERT_TRUE(AudioManager::Instance);
  AudioManager::Instance->Play(MusicType::Home);
  AudioManager::Instance->Play(SoundType::Touch);
  // Both Touch plays fall before the next frame, and the dump is to list the sound once.
  AudioManager::Instance->Play(SoundType::Touch);
  AudioManager::Instance->SetSound(false);
  // Played with the sound off, so it must be missing from the list below.
  AudioManager::Instance->Play(SoundType::Button);
  EXPECT_EQ(d.Do("frames 1\nexpect music == \"Home\"\nexpect sounds == [\"Touch\"]\n"
                 "expect audioSwitches.sound == false"),
            0)
      << d.err.str();
}

TEST(AudioDump, SavedSwitchesComeBackAfterARestart) {
  std::string store = TempStore("audio-restart");
  AudioDriver d(store);
  // Past the tutorial, so the start of the game keeps what is saved.
  ASSERT_EQ(d.Do("store set com.purrloft.petTutorial int 0\nstore set com.purrloft.petKEY_MUSIC int 0\nframes 2\n"
                 "expect audioSwitches.music == false"),
            0)
      << d.err.str();
  AudioManager::Instance->SetVibration(false);
  // Music was stored as 0 at the start, so finding it on after the restart shows that SetMusic
  // replaced the saved value.
  AudioManager::Instance->SetMusic(true);
  EXPECT_EQ(d.Do("restart\nframes 2\nexpect audioSwitches.vibration == false\nexpect audioSwitches.music == true"), 0)
      << d.err.str();
}
