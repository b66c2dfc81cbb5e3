// wardrobeicons [ASSET_DIR]: draws the wardrobe shop's picture of every item from the very
// pieces the cat wears (art/cat/wear/PART/ITEM/SLOT.svg), so a shop icon always shows what the
// cat will put on. The pieces share the cat's drawing space, so laid over each other in the
// skeleton's slot order they make the garment as it sits on the cat; the icon's viewBox is
// their union, fitted into kBox pixels, with the outlines thickened so that they keep the
// house weight at the smaller size. Trousers and skirts stand on the cat's legs and full sets
// are worn by the whole cat (in its setup pose, with its stripes), since on their own they are
// only a band around a chibi's middle. Writes art/fashion/items/PART/ITEM.svg, and the same way
// the shop's tab pictures: art/fashion/tabs/PART_on.svg and PART_off.svg (a washed-out copy for
// a tab that is not chosen) and art/fashion/tabs/group_N.svg for the group tabs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/json.h"

namespace fs = std::filesystem;

namespace {

constexpr float kItemBox = 160;  // the largest side of an item icon, in layout pixels
constexpr float kPartBox = 96;   // of a part tab's picture
constexpr float kGroupBox = 124;  // of a group tab's picture
constexpr float kMargin = 8;  // skeleton units around the pieces, so no outline touches the edge

struct Piece {
  std::string slot;
  float x = 0, y = 0, w = 0, h = 0;  // the viewBox, in the cat's space
  std::string body;                  // what lies inside <svg>
};

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool ReadPiece(const fs::path& file, Piece& piece, std::string& error) {
  std::string text = ReadFile(file);
  std::smatch m;
  static const std::regex viewBox(R"re(viewBox="([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)")re");
  if (!std::regex_search(text, m, viewBox)) {
    error = file.string() + " has no viewBox";
    return false;
  }
  piece.x = std::stof(m[1]);
  piece.y = std::stof(m[2]);
  piece.w = std::stof(m[3]);
  piece.h = std::stof(m[4]);
  std::size_t open = text.find('>', std::size_t(m.position(0)));
  std::size_t close = text.rfind("</svg>");
  if (open == std::string::npos || close == std::string::npos || close < open) {
    error = file.string() + " is not a whole <svg>";
    return false;
  }
  piece.body = text.substr(open + 1, close - open - 1);
  piece.slot = file.stem().string();
  return true;
}

// Gradient ids are short and repeat from piece to piece: each piece gets its own prefix.
std::string PrefixIds(const std::string& body, const std::string& prefix) {
  static const std::regex id(R"re(id="([^"]+)")re");
  static const std::regex url(R"re(url\(#([^)]+)\))re");
  std::string out = std::regex_replace(body, id, "id=\"" + prefix + "$1\"");
  return std::regex_replace(out, url, "url(#" + prefix + "$1)");
}

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// The box the pieces really paint, in the cat's space: the pieces' own viewBoxes leave room
// around what they draw. Rasterised at one pixel a unit, where alpha shows.
bool PaintedBox(const std::string& body, float& x0, float& y0, float& x1, float& y1) {
  int w = int(std::ceil(x1 - x0)), h = int(std::ceil(y1 - y0));
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                    std::to_string(h) + "\" viewBox=\"" + Number(x0) + " " + Number(y0) + " " + std::to_string(w) + " " +
                    std::to_string(h) + "\">" + body + "</svg>";
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  int l = s->w, t = s->h, r = -1, b = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 8) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  }
  float sx = (x1 - x0) / float(s->w), sy = (y1 - y0) / float(s->h);
  SDL_FreeSurface(s);
  if (r < 0) return false;
  float ox = x0, oy = y0;
  x0 = ox + float(l) * sx, x1 = ox + float(r + 1) * sx;
  y0 = oy + float(t) * sy, y1 = oy + float(b + 1) * sy;
  return true;
}

// A tab that is not chosen: every colour but the outline goes most of the way to a pale grey of
// its own brightness, and the outline softens.
std::string WashOut(const std::string& body) {
  static const std::regex hex("#([0-9a-fA-F]{6})");
  std::string out;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), hex); it != std::sregex_iterator(); ++it) {
    out += body.substr(last, std::size_t(it->position(0)) - last);
    unsigned v = unsigned(std::stoul((*it)[1], nullptr, 16));
    float r = float((v >> 16) & 255), g = float((v >> 8) & 255), b = float(v & 255);
    float r2, g2, b2;
    if (v == 0x5a3b2e) {
      r2 = 0xa0, g2 = 0x8c, b2 = 0x88;
    } else {
      float grey = 0.3f * r + 0.59f * g + 0.11f * b;
      float pale = 150 + grey * 0.4f;  // a lavender-grey tint of that brightness
      r2 = r * 0.25f + pale * 0.75f, g2 = g * 0.25f + (pale - 6) * 0.75f, b2 = b * 0.25f + (pale + 14) * 0.75f;
    }
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::clamp(r2, 0.f, 255.f)), int(std::clamp(g2, 0.f, 255.f)),
                  int(std::clamp(b2, 0.f, 255.f)));
    out += buf;
    last = std::size_t(it->position(0) + it->length(0));
  }
  return out + body.substr(last);
}

// Outlines drawn at `scale` come out thinner; they are widened by scale^-0.6, which keeps the
// silhouettes near the house's 4 to 6 pixels without swallowing the small details.
std::string Thicken(const std::string& body, float scale) {
  static const std::regex width(R"re(stroke-width="([0-9.]+)")re");
  float k = std::pow(scale, -0.6f);
  std::string out;
  auto begin = std::sregex_iterator(body.begin(), body.end(), width);
  std::size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    out += body.substr(last, std::size_t(it->position(0)) - last);
    out += "stroke-width=\"" + Number(std::stof((*it)[1]) * k) + "\"";
    last = std::size_t(it->position(0) + it->length(0));
  }
  return out + body.substr(last);
}

// What the cat wears an item on: nothing, its legs (trousers and skirts, which alone are only a
// band), its head (the group tab of hats and glasses) or all of it (full sets).
enum class On { Nothing, Legs, Head, Cat };
On ItemsOn(const std::string& partName) {
  if (partName == "Fullset") return On::Cat;
  if (partName == "Quan" || partName == "Vay") return On::Legs;
  return On::Nothing;
}

// One picture: the skins it shows (PART/ITEM), on what of the cat, how big, where.
struct Icon {
  std::vector<std::string> skins;
  On on = On::Nothing;
  float box = kItemBox;
  std::string file;  // under the asset folder
  bool washed = false;
};

// The part tabs show one item of their part; the group tabs a look of the group's kind.
const std::vector<std::pair<std::string, std::string>> kPartTabs = {
    {"Hat", "Cowboy"}, {"Glasses", "Round"}, {"Shirt", "Stripes"}, {"Coat", "Parka"},   {"Shoes", "Sneakers"},
    {"Quan", "Jeans"}, {"Vay", "Tutu"},      {"Fullset", "Superhero"}};
const std::vector<Icon> kGroupTabs = {
    {{"Hat/Beret", "Glasses/Round"}, On::Head, kGroupBox, "art/fashion/tabs/group_0.svg"},
    {{"Shirt/Rainbow"}, On::Nothing, kGroupBox, "art/fashion/tabs/group_1.svg"},
    {{"Quan/Jeans", "Shoes/Sneakers"}, On::Legs, kGroupBox, "art/fashion/tabs/group_2.svg"},
    {{"Fullset/Princess"}, On::Cat, kGroupBox, "art/fashion/tabs/group_3.svg"},
};

bool ReadPieces(const fs::path& folder, std::vector<Piece>& pieces) {
  if (!fs::is_directory(folder)) {
    std::fprintf(stderr, "wardrobeicons: no %s\n", folder.string().c_str());
    return false;
  }
  for (auto& f : fs::directory_iterator(folder)) {
    if (f.path().extension() != ".svg") continue;
    Piece p;
    std::string error;
    if (!ReadPiece(f.path(), p, error)) {
      std::fprintf(stderr, "wardrobeicons: %s\n", error.c_str());
      return false;
    }
    pieces.push_back(std::move(p));
  }
  return true;
}

// The cat as it stands at setup: each slot's setup picture from art/cat, where there is one.
bool CatPieces(const std::string& assets, const engine::Json& slots, std::vector<Piece>& pieces) {
  for (const auto& s : slots) {
    if (!s.contains("attachment") || !s["attachment"].is_string()) continue;
    fs::path file = fs::path(assets) / "art/cat" / (s["attachment"].get<std::string>() + ".svg");
    if (!fs::exists(file)) continue;
    Piece p;
    std::string error;
    if (!ReadPiece(file, p, error)) {
      std::fprintf(stderr, "wardrobeicons: %s\n", error.c_str());
      return false;
    }
    p.slot = s["name"].get<std::string>();
    pieces.push_back(std::move(p));
  }
  return ReadPieces(fs::path(assets) / "art/cat/wear/Body/Body", pieces);
}

bool IsIn(const std::string& slot, std::initializer_list<const char*> slots) {
  for (const char* s : slots)
    if (slot == s) return true;
  return false;
}

class Painter {
 public:
  Painter(std::string assets, const engine::Json& slots) : assets_(std::move(assets)) {
    for (const auto& s : slots) order_.push_back(s["name"].get<std::string>());
  }
  bool Init(const engine::Json& slots) { return CatPieces(assets_, slots, cat_); }

  bool Write(const Icon& icon) {
    std::vector<Piece> pieces;
    for (const std::string& skin : icon.skins)
      if (!ReadPieces(fs::path(assets_) / "art/cat/wear" / skin, pieces)) return false;
    for (const Piece& p : cat_) {
      bool legs = IsIn(p.slot, {"leg_l", "leg_r"});
      bool head = IsIn(p.slot, {"ear_l", "ear_r", "head", "head_stripes", "cheeks", "eyes", "mouth", "whiskers"});
      if (icon.on == On::Cat || (icon.on == On::Legs && legs) || (icon.on == On::Head && head)) pieces.push_back(p);
    }
    // The skeleton's slot order: back to front, as the cat draws them.
    std::stable_sort(pieces.begin(), pieces.end(), [&](auto& a, auto& b) { return Rank(a.slot) < Rank(b.slot); });
    return WriteIcon(icon, pieces);
  }

 private:
  long Rank(const std::string& slot) const { return std::find(order_.begin(), order_.end(), slot) - order_.begin(); }
  bool WriteIcon(const Icon& icon, const std::vector<Piece>& pieces) const;

  std::string assets_;
  std::vector<std::string> order_;
  std::vector<Piece> cat_;
};

bool Painter::WriteIcon(const Icon& icon, const std::vector<Piece>& pieces) const {
  if (pieces.empty()) {
    std::fprintf(stderr, "wardrobeicons: %s has nothing to draw\n", icon.file.c_str());
    return false;
  }
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& p : pieces) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.w), y1 = std::max(y1, p.y + p.h);
  }
  std::string body;
  for (std::size_t i = 0; i < pieces.size(); ++i) body += PrefixIds(pieces[i].body, "p" + std::to_string(i) + "_");
  const float box = icon.box;
  // Twice: the outlines thickened for the first guess of the scale reach a little further.
  for (int pass = 0; pass < 2; ++pass) {
    float guess = box / std::max(x1 - x0, y1 - y0);
    float bx0 = x0 - 40, by0 = y0 - 40, bx1 = x1 + 40, by1 = y1 + 40;
    if (!PaintedBox(pass == 0 ? body : Thicken(body, guess), bx0, by0, bx1, by1)) {
      std::fprintf(stderr, "wardrobeicons: %s draws nothing\n", icon.file.c_str());
      return false;
    }
    x0 = bx0, y0 = by0, x1 = bx1, y1 = by1;
  }
  float scale = box / std::max(x1 - x0 + 2 * kMargin, y1 - y0 + 2 * kMargin);
  x0 -= kMargin, y0 -= kMargin, x1 += kMargin, y1 += kMargin;
  float width = std::round((x1 - x0) * scale), height = std::round((y1 - y0) * scale);

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
                    Number(height) + "\" viewBox=\"" + Number(x0) + " " + Number(y0) + " " + Number(x1 - x0) + " " +
                    Number(y1 - y0) + "\">\n";
  std::string from;
  for (const std::string& skin : icon.skins) from += (from.empty() ? "" : ", ") + skin;
  svg += "<!-- made by tools/wardrobeicons from art/cat/wear " + from + " -->\n";
  body = Thicken(body, scale);
  svg += icon.washed ? WashOut(body) : body;
  svg += "</svg>\n";

  fs::path out = fs::path(assets_) / icon.file;
  fs::create_directories(out.parent_path());
  std::ofstream f(out);
  f << svg;
  if (!f) {
    std::fprintf(stderr, "wardrobeicons: cannot write %s\n", out.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets = argc > 1 ? argv[1] : "assets";
  auto skeleton = engine::LoadJsonFile(assets + "/skeletons/cat.json");
  if (!skeleton || !(*skeleton)["slots"].is_array()) {
    std::fprintf(stderr, "wardrobeicons: cannot read %s/skeletons/cat.json\n", assets.c_str());
    return 1;
  }
  Painter painter(assets, (*skeleton)["slots"]);
  if (!painter.Init((*skeleton)["slots"])) return 1;

  std::vector<Icon> icons = kGroupTabs;
  for (const auto& [part, item] : kPartTabs) {
    Icon tab{{part + "/" + item}, ItemsOn(part), kPartBox, "art/fashion/tabs/" + part + "_on.svg"};
    icons.push_back(tab);
    tab.file = "art/fashion/tabs/" + part + "_off.svg";
    tab.washed = true;
    icons.push_back(tab);
  }
  for (auto& part : fs::directory_iterator(fs::path(assets) / "art/cat/wear")) {
    // The base skin and the bath clothes are no wardrobe items.
    std::string partName = part.path().filename().string();
    if (!part.is_directory() || partName == "Body" || partName == "Ao_Nhatam") continue;
    for (auto& item : fs::directory_iterator(part.path())) {
      if (!item.is_directory()) continue;
      std::string itemName = item.path().filename().string();
      icons.push_back({{partName + "/" + itemName}, ItemsOn(partName), kItemBox,
                       "art/fashion/items/" + partName + "/" + itemName + ".svg"});
    }
  }
  for (const Icon& icon : icons)
    if (!painter.Write(icon)) return 1;
  std::printf("wardrobeicons: wrote %zu pictures\n", icons.size());
  return 0;
}
