/*
 * Chooses one font file for each face: first by exact file name in a list of folders, then by
 * asking fc-match. FindSystemFonts builds the folder list once and hands it to Find for each face,
 * and Find stops at the first hit. Folders are not searched recursively; only folder plus name is
 * tested. An empty string means "not found" at every step, so a failed lookup simply leads to the
 * next one.
 */
#include "platform/render/font_locator.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// The error_code overload makes a missing or inaccessible path answer false instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The order is the priority: PURR_FONT_DIR comes first and so overrides the system folders, while
// the home folders come last. A variable that is unset or empty adds nothing.
std::vector<std::string> SearchDirs() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("PURR_FONT_DIR"); env && *env) dirs.emplace_back(env);
  for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
                        "/usr/share/fonts/dejavu", "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts/TTF",
                        "/usr/share/fonts/noto", "/usr/share/fonts/google-noto-emoji", "/usr/share/fonts/noto-emoji",
                        "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/Library/Fonts",
                        "/System/Library/Fonts", "/System/Library/Fonts/Supplemental"})
    dirs.emplace_back(d);
  if (const char* home = std::getenv("HOME"); home && *home) {
    dirs.push_back(std::string(home) + "/.local/share/fonts");
    dirs.push_back(std::string(home) + "/.fonts");
  }
  return dirs;
}

// fontconfig's answer for a pattern, only when it is an existing file whose name we expect.
std::string FcMatch(const std::string& pattern, const std::string& mustContain) {
  // The pattern stands between single quotes in a shell command, so it must not contain one
  // itself. Error output is discarded, so a system without fc-match just gives an empty answer.
  std::string command = "fc-match --format=%{file} '" + pattern + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), int(buf.size()), pipe)) out += buf.data();
  pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // fc-match names its nearest font even when the requested one is not installed, so mustContain
  // rejects substitutes. It is looked for in the whole path, folders included.
  if (!IsFile(out) || out.find(mustContain) == std::string::npos) return {};
  return out;
}

struct FcQuery {
  std::string pattern;
  std::string mustContain;  // empty: any file fontconfig picks
};

std::string Find(const std::vector<std::string>& dirs, const std::vector<std::string>& names,
                 const std::vector<FcQuery>& queries) {
  std::string found = FindFontFile(dirs, names);
  // Checked before each query, so no process is started when a folder already held the file.
  for (const FcQuery& q : queries) {
    if (!found.empty()) break;
    found = FcMatch(q.pattern, q.mustContain);
  }
  return found;
}

}  // namespace

// Folder order outranks name order: with folders A, B and names x, y, the file A/y wins over B/x.
std::string FindFontFile(const std::vector<std::string>& dirs, const std::vector<std::string>& names) {
  for (const std::string& dir : dirs)
    for (const std::string& name : names)
      if (std::string path = dir + "/" + name; IsFile(path)) return path;
  return {};
}

FontFiles FindSystemFonts() {
  std::vector<std::string> dirs = SearchDirs();
  FontFiles f;
  // Failing DejaVu, any sans-serif face that covers Vietnamese will do.
  f.regular = Find(dirs, {"DejaVuSans.ttf"}, {{"DejaVu Sans:style=Book", "DejaVuSans"}, {"sans-serif:lang=vi", ""}});
  f.bold = Find(dirs, {"DejaVuSans-Bold.ttf"},
                {{"DejaVu Sans:style=Bold", "DejaVuSans-Bold"}, {"sans-serif:style=Bold:lang=vi", ""}});
  f.emoji = Find(dirs, {"NotoColorEmoji.ttf", "Apple Color Emoji.ttc"}, {{"Noto Color Emoji", "Emoji"}});
  return f;
}

}  // namespace engine
