// purrloft: the game in a window, or headless from a script (see --help).
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/driver.h"
#include "app/excerpt.h"
#include "app/options.h"
#include "app/restore_backup.h"
#include "app/window_main.h"

// Parses the command line, then hands the run to the backup command, the window, or a headless
// driver fed from a script file or standard input. Each mode's own result becomes the exit status;
// bad options and an unreadable script give 2, the status the driver also uses for a bad line.
int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  std::string error;
  auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "purrloft: " << error << "\n" << app::UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (options->restoreBackup) return app::RestoreBackupCommand(*options, std::cout, std::cerr);
  if (!options->headless) return app::RunWindow(*options, started);

  app::Driver driver(*options, std::cout, std::cerr);
  if (options->script.empty() || options->script == "-") return driver.Run(std::cin);
  std::ifstream in(options->script);
  if (!in) {
    std::cerr << "purrloft: cannot read script " << app::Excerpt(options->script) << "\n";
    return 2;
  }
  return driver.Run(in);
}
