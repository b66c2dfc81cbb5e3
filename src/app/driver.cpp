/*
 * Plays a script against the game with no window or sound, on a clock that moves as frames are
 * stepped or as the script sets it. Run parses the input line by line and folds repeats into
 * nested commands; Execute carries them out, booting the game at the first command that needs one.
 * Input is queued on the engine and followed by a stepped frame, and checks read a JSON dump of
 * the running game. The handlers share one convention: an empty optional means carry on, while a
 * value ends the script with that exit status. EndGame is the common way out, and its argument
 * decides whether the store is closed with a save.
 */
#include "app/driver.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "app/device_language.h"
#include "app/dump.h"
#include "app/excerpt.h"
#include "app/store_banner.h"
#include "core/game_manager.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/graphic.h"
#include "platform/store/pref_database.h"
#include "services/house_ads/grown_up_gate.h"

namespace app {

namespace {

using PointerType = engine::InputSystem::EventType;

// Where an object takes pointer input, in layout pixels with the origin top left as scripts
// write them: with `hitArea`, the bounds of a graphic that takes presses on part of its
// rectangle only; else its rectangle, else the bounds of its 2D shape, else an empty rectangle at its
// position.
struct LayoutRect {
  float x = 0, y = 0, w = 0, h = 0;
  float CenterX() const { return x + w * 0.5f; }
  float CenterY() const { return y + h * 0.5f; }
};

// Gathers the object's outline as world points, projects them through the camera and returns the
// box that encloses them. The test order matters: the hit bounds of a graphic win over its
// rectangle, and a rectangle wins over a collider. Callers that leave `hitArea` false get the full
// rectangle even for a graphic with a smaller pressable part.
LayoutRect LayoutRectOf(engine::Engine& eng, engine::Object& o, bool hitArea = false) {
  engine::Vec2 pts[engine::Collider2D::kMaxPoints];
  // The object's position stands in as the single point until one of the branches below finds a
  // real outline; left alone, it gives a box of zero width and height.
  int n = 1;
  pts[0] = o.transform().Position().xy();
  engine::Vec2 lo, hi;
  auto* graphic = o.GetComponent<engine::Graphic>();
  if (hitArea && graphic && graphic->HitBounds(lo, hi)) {
    pts[0] = lo;
    pts[1] = {hi.x, lo.y};
    pts[2] = hi;
    pts[3] = {lo.x, hi.y};
    n = 4;
  } else if (o.transform().IsRect()) {
    o.transform().WorldCorners(pts);
    n = 4;
  } else if (auto* col = o.GetComponent<engine::Collider2D>()) {
    col->WorldPolygon(pts, n);
  }
  // The box starts from a projected point rather than from zero, which would otherwise stretch it
  // to the screen's corner. Screen points with y from 100 to 300 come out with their top at
  // kLayoutHeight - 300 and a height of 200.
  engine::Vec2 first = eng.camera().WorldToScreenPoint(pts[0]);
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (int i = 1; i < n; ++i) {
    engine::Vec2 s = eng.camera().WorldToScreenPoint(pts[i]);
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  // The engine's screen space has y up; the script's layout space has it down.
  return {x0, engine::kLayoutHeight - y1, x1 - x0, y1 - y0};
}

}  // namespace

// The parameter is moved into options_ first, so the later initialisers have to read options_ and
// not `options`. Nothing is booted here; a script that works on the store alone never starts the
// game.
Driver::Driver(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      settings_(LoadGameSettings(options_)),
      out_(out),
      err_(err),
      clock_(options_.clock.value_or(engine::RealClock().Now())),
      store_(options_.storePath) {
  PrintSettingsWarnings(settings_, err_);
}

// For a driver destroyed with a game still up. After a finished Run the pointers are already empty
// and resetting them again does nothing.
Driver::~Driver() { EndGame(true); }

// Returns the script's exit status. Lines inside a repeat are parsed as they are read but run when
// the outermost repeat closes, so a bad line in a repeat stops the script before any of that
// repeat has run.
int Driver::Run(std::istream& in) {
  std::string line;
  int number = 0;
  // The repeats still gathering their lines, the innermost last.
  std::vector<Command> open;
  while (std::getline(in, line)) {
    ++number;
    std::string error;
    auto cmd = ParseLine(line, number, error);
    if (!cmd) {
      // No command and no error means the line had nothing to run.
      if (error.empty()) continue;
      if (auto status = Fail(number, error)) return *status;
      continue;
    }
    if (cmd->kind == CommandKind::Repeat) {
      open.push_back(std::move(*cmd));
      continue;
    }
    if (cmd->kind == CommandKind::End) {
      if (open.empty()) return *Fail(number, "end without a repeat");
      // The finished repeat takes the place of its `end` line and goes on below like an ordinary
      // command: into the body of the repeat around it, or straight to Execute. With repeat 2
      // around repeat 3 around a tap, the inner one joins the outer's body, and the outer's end
      // then runs six taps.
      cmd = std::move(open.back());
      open.pop_back();
    }
    if (!open.empty()) {
      open.back().body.push_back(std::move(*cmd));
      continue;
    }
    if (auto status = Execute(*cmd)) return *status;
  }
  if (!open.empty()) return *Fail(open.back().line, "repeat without an end");
  EndGame(true);
  return 0;
}

std::optional<int> Driver::Fail(int line, const std::string& message, int status) {
  err_ << "script:" << line << ": " << message << "\n";
  // A bad script must not save anything the game itself has not saved: drop the game unsaved.
  EndGame(false);
  return status;
}

// Builds the game from the store upwards: the database, the audio device and services, then the
// game that is handed all of them. A failed Boot leaves game_ set, so the caller must call
// EndGame; otherwise the next call would take the game for a running one.
bool Driver::EnsureBooted(int line) {
  if (game_) return true;
  engine::PrefDatabase& db = store_.Open();
  audio_ = std::make_unique<engine::SilentAudioDevice>();
  engine::EngineSettings settings;
  if (options_.seed) settings.seed = *options_.seed;
  settings.game = settings_.json;
  settings.systemLanguage = DeviceLanguage(options_.language);
  services_ = std::make_unique<LocalServices>(options_, settings_.json, store_.FilePath(), clock_, db.Plain());
  engine::EngineServices services = services_->EngineServicesWith(clock_, db.Obscured(), db.Plain(), *audio_);
  game_ = std::make_unique<Game>(settings, services);
  LogSettingsWarnings(settings_, game_->engine());
  std::string scene = options_.scene.empty() ? kFirstScene : options_.scene;
  if (!game_->Boot(scene)) {
    err_ << "script:" << line << ": cannot start: scene " << scene << " did not load\n";
    return false;
  }
  AddStoreBanner(game_->engine(), db.Notice());
  return true;
}

// Takes things down in the reverse of the order EnsureBooted made them, because the game works
// with the services, audio and store it was given. The clock is not touched, so a game booted
// later carries on from the same time.
void Driver::EndGame(bool save) {
  heldConsent_.reset();
  screenshots_.reset();
  game_.reset();
  services_.reset();
  audio_.reset();
  store_.Close(save);
}

// The clock moves before the step, so the game sees the new time within the frame. The held
// consent answer is tried after it, since the step may be what opened the form.
void Driver::Frame() {
  clock_.AdvanceSeconds(kFrame);
  game_->engine().Step(kFrame);
  // A hold that outlived its action is a fault of the game; a script's reader must see it.
  if (GameManager::IsAction.StuckReports() > stuckLocks_) {
    stuckLocks_ = GameManager::IsAction.StuckReports();
    err_ << "purrloft: " << GameManager::IsAction.LastStuckReport() << "\n";
  }
  if (heldConsent_ && services_->consent.FormShown()) {
    services_->consent.Choose(*heldConsent_);
    heldConsent_.reset();
  }
}

void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void Driver::Pointer(PointerType type, float x, float y) {
  // Scripts use the layout's top-left origin; the engine's screen space has y up.
  game_->engine().input().Queue(type, {x, engine::kLayoutHeight - y});
}

// The commands handled before EnsureBooted work without a game and do not start one. This lets a
// script set the clock or fill the store first and have the game boot on them.
std::optional<int> Driver::Execute(const Command& c) {
  if (c.kind == CommandKind::Clock) {
    clock_.Set(c.ticks);
    return std::nullopt;
  }
  if (c.kind == CommandKind::StoreGet || c.kind == CommandKind::StoreSet || c.kind == CommandKind::StoreDelete)
    return Store(c);
  if (c.kind == CommandKind::Quit) {
    EndGame(true);
    // Zero is a status like any other here: it ends the script, even from inside a repeat, where
    // an empty optional would go on to the next line.
    return 0;
  }
  if (c.kind == CommandKind::Repeat) {
    // A count below one runs nothing, and a status from any line leaves all the repeats around it
    // at once.
    for (int i = 0; i < int(c.numbers[0]); ++i)
      for (const Command& line : c.body)
        if (auto status = Execute(line)) return status;
    return std::nullopt;
  }
  if (c.kind == CommandKind::Restart) {
    // As if the player quit and started the game again: the store is closed and reopened.
    EndGame(true);
    // The game is not booted here; the next command that needs it does so through EnsureBooted.
    return std::nullopt;
  }
  if (c.kind == CommandKind::SaveExport) {
    const std::string file = c.text.empty() ? store_.Open().Path() + ".purrsave" : c.text;
    if (!store_.Open().ExportTo(file)) return Fail(c.line, "save export: could not write " + Excerpt(file));
    out_ << "save exported to " << file << "\n";
    return std::nullopt;
  }
  if (c.kind == CommandKind::SaveImport) {
    // The game quits first, so nothing it saves on the way out lands on the save brought in;
    // the next command starts it again on that save.
    EndGame(true);
    const std::string file = c.text.empty() ? store_.Open().Path() + ".purrsave" : c.text;
    std::string why;
    // A refused import is printed and the script goes on, unlike a failed export, which ends it.
    if (store_.Open().ImportFrom(file, &why)) out_ << "save imported from " << file << "\n";
    else out_ << "save import refused: " << file << " (" << why << ")\n";
    return std::nullopt;
  }
  if (!EnsureBooted(c.line)) {
    EndGame(false);
    return 2;
  }
  switch (c.kind) {
    // Rounded, not cut off, because the division can land just under a whole number: with frames
    // of 1/60 s, half a second must give 30 frames even if the quotient is 29.99999.
    case CommandKind::Wait: Frames(int(std::lround(c.numbers[0] / kFrame))); break;
    case CommandKind::Frames: Frames(int(c.numbers[0])); break;
    case CommandKind::Press: Pointer(PointerType::Press, c.numbers[0], c.numbers[1]); Frame(); break;
    case CommandKind::Move: Pointer(PointerType::Move, c.numbers[0], c.numbers[1]); Frame(); break;
    case CommandKind::Release: Pointer(PointerType::Release, c.numbers[0], c.numbers[1]); Frame(); break;
    case CommandKind::Tap:
      // Press and release get a frame each, so the game sees the pointer down before it goes up.
      Pointer(PointerType::Press, c.numbers[0], c.numbers[1]);
      Frame();
      Pointer(PointerType::Release, c.numbers[0], c.numbers[1]);
      Frame();
      break;
    case CommandKind::Drag: {
      float x1 = c.numbers[0], y1 = c.numbers[1], x2 = c.numbers[2], y2 = c.numbers[3];
      // At least one move, so a drag of no duration still reaches its end point before the
      // release. With frames of 1/60 s, 0.1 s gives 6 moves; from x 100 to 400 they fall at 150,
      // 200 and so on to 400, and press and release make it 8 frames.
      int steps = std::max(1, int(std::lround(c.numbers[4] / kFrame)));
      Pointer(PointerType::Press, x1, y1);
      Frame();
      for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        Pointer(PointerType::Move, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        Frame();
      }
      Pointer(PointerType::Release, x2, y2);
      Frame();
      break;
    }
    case CommandKind::Click: return Click(c);
    case CommandKind::FocusLost: game_->engine().SetFocus(false); break;
    case CommandKind::FocusGained: game_->engine().SetFocus(true); break;
    case CommandKind::Tree: Tree(); break;
    case CommandKind::Dump: out_ << BuildDump(game_->engine()).dump() << "\n"; break;
    case CommandKind::Screenshot:
      // Made at the first screenshot and kept for later ones until EndGame drops it, ahead of the
      // game it draws.
      if (!screenshots_) screenshots_ = std::make_unique<engine::OffscreenRenderer>();
      if (!screenshots_->RenderToPng(game_->engine(), c.text, 540, 960))
        return Fail(c.line, "screenshot: could not write " + Excerpt(c.text));
      break;
    case CommandKind::Expect: return Expect(c);
    case CommandKind::Ads: return Ads(c);
    case CommandKind::Consent: return Consent(c);
    case CommandKind::Gate: return Gate(c);
    case CommandKind::If: {
      std::string got;
      // A condition that does not hold skips the command and is no failure, unlike expect.
      if (Holds(c, got)) return Execute(c.body.front());
      break;
    }
    default: break;
  }
  out_.flush();
  return std::nullopt;
}

std::optional<int> Driver::Store(const Command& c) {
  // Before boot the database's own store is used; after boot the game's (the same object).
  engine::PrefStore& s = store_.Open().Obscured();
  if (c.kind == CommandKind::StoreGet) {
    out_ << c.text << " = ";
    switch (s.TypeOf(c.text)) {
      case engine::PrefType::None: out_ << "absent"; break;
      case engine::PrefType::Int: out_ << "int " << s.GetInt(c.text, 0); break;
      case engine::PrefType::Float: out_ << "float " << s.GetFloat(c.text, 0); break;
      case engine::PrefType::String: out_ << "string " << s.GetString(c.text, ""); break;
    }
    out_ << "\n";
    return std::nullopt;
  }
  // A type that is neither int nor float is stored as a string.
  if (c.kind == CommandKind::StoreDelete) s.DeleteKey(c.text);
  else if (c.storeType == "int") s.SetInt(c.text, c.storeInt);
  else if (c.storeType == "float") s.SetFloat(c.text, c.storeFloat);
  else s.SetString(c.text, c.value);
  s.Save();
  return std::nullopt;
}

// The centre is worked out once, before the press, so the release goes to the same point even if
// the object moves in between. A rectangle at x 100 and 80 wide is clicked at x 140.
std::optional<int> Driver::Click(const Command& c) {
  engine::Object* o = game_->engine().world().Find(c.text);
  if (!o || !o->activeInHierarchy()) return Fail(c.line, "click: no active object at " + Excerpt(c.text));
  LayoutRect r = LayoutRectOf(game_->engine(), *o);
  Pointer(PointerType::Press, r.CenterX(), r.CenterY());
  Frame();
  Pointer(PointerType::Release, r.CenterX(), r.CenterY());
  Frame();
  return std::nullopt;
}

std::optional<int> Driver::Ads(const Command& c) {
  engine::HouseAdService& ads = services_->houseAds;
  if (!c.value.empty()) {
    // An answer for the rest of the run, over the ones the run started with.
    AdOptions answer;
    std::string error;
    SetAdOption(c.op, c.value, answer, error);
    // `answer` carries just the one setting, and the current settings serve as the base. After
    // fill off, a later network off therefore leaves fill off as well.
    ads.SetSettings(engine::CheckedHouseAdSettings(HouseAdSettingsFor(answer, ads.Settings())));
    services_->consent.SetSettings(ConsentSettingsFor(answer, services_->consent.Settings()));
    return std::nullopt;
  }
  using Showing = engine::HouseAdService::Showing;
  // Stays false when the action finds no ad it fits, and the script then ends as on a failed
  // expect.
  bool done = false;
  if (c.op == "close") {
    switch (ads.OnScreen()) {
      case Showing::Interstitial: done = ads.CloseInterstitial(); break;
      case Showing::Rewarded: done = ads.CloseRewarded(); break;
      case Showing::AppOpen: done = ads.CloseAppOpen(); break;
      case Showing::None: break;
    }
  } else if (c.op == "finish") {
    done = ads.FinishRewarded();
  } else if (c.op == "end") {
    done = ads.EndRewardedClip();
  } else if (c.op == "close-early") {
    done = ads.CloseRewardedEarly();
  }
  if (done) return std::nullopt;
  return Unexpected(c.line, "ads " + c.op + ": no such ad on screen");
}

std::optional<int> Driver::Consent(const Command& c) {
  engine::ConsentAnswer answer;
  if (c.op == "limited") answer.choice = engine::ConsentChoice::NonPersonalised;
  if (c.op == "later") answer.choice = engine::ConsentChoice::Later;
  if (c.op == "custom" || c.op == "deny") {
    answer.choice = engine::ConsentChoice::Custom;
    answer.purposes = c.purposes;  // none at all for deny
  }
  // Before its form shows, the answer waits for it: a script need not know the frame it opens.
  if (!services_->consent.Choose(answer)) heldConsent_ = answer;
  return std::nullopt;
}

std::optional<int> Driver::Gate(const Command& c) {
  GrownUpGate* gate = GrownUpGate::Instance;
  if (!gate || !gate->Shown()) return Unexpected(c.line, "gate " + c.op + ": no gate on screen");
  // Closing is handled ahead of the lock check, so a locked gate can still be closed.
  if (c.op == "close") {
    gate->ButtonClose();
    return std::nullopt;
  }
  if (gate->Locked()) return Unexpected(c.line, "gate " + c.op + ": the gate is locked");
  const auto& choices = gate->Choices();
  for (int i = 0; i < GrownUpGate::kChoices; ++i) {
    const int n = choices[std::size_t(i)];
    const bool right = n == gate->RightAnswer();
    // The first choice that fits is pressed. If the choices began 5, 8, 12 and 8 were right, pass
    // would press index 1, wrong index 0 and answer 12 index 2.
    if ((c.op == "pass" && right) || (c.op == "wrong" && !right) || (c.op == "answer" && float(n) == c.numbers[0])) {
      gate->ButtonChoice(i);
      return std::nullopt;
    }
  }
  return Unexpected(c.line, "gate answer: " + std::to_string(int(c.numbers[0])) + " is not one of its numbers");
}

std::optional<int> Driver::Unexpected(int line, const std::string& message) {
  // Like a failed expect: the game is not where the script thought, but what it saved stays.
  err_ << "script:" << line << ": " << message << "\n";
  EndGame(true);
  return 1;
}

// Prints the path, left, top, width and height of the input targets, rounded to whole layout
// pixels, the same coordinates that press and tap take.
void Driver::Tree() {
  for (engine::Object* o : game_->engine().input().Targets()) {
    LayoutRect r = LayoutRectOf(game_->engine(), *o, true);
    out_ << o->Path() << " " << std::lround(r.x) << " " << std::lround(r.y) << " " << std::lround(r.w) << " "
         << std::lround(r.h) << "\n";
  }
}

std::optional<int> Driver::Expect(const Command& c) {
  std::string got;
  if (Holds(c, got)) return std::nullopt;
  err_ << "script:" << c.line << ": expect failed: " << Excerpt(c.text) << " is " << got << ", wanted " << c.op << " "
       << Excerpt(c.expected.dump()) << "\n";
  EndGame(true);
  return 1;
}

// Compares one value of a fresh dump with the wanted one and leaves the value found in `got` for
// the failure message. Expect and If both decide by it.
bool Driver::Holds(const Command& c, std::string& got) {
  engine::Json dump = BuildDump(game_->engine());
  const engine::Json* actual = FindPath(dump, c.text);
  const engine::Json& want = c.expected;
  bool ok = false;
  if (actual) {
    if (actual->is_number() && want.is_number()) {
      double a = actual->get<double>(), w = want.get<double>();
      // The tolerance grows with the wanted value but is never under 0.0001: wanting 0.5 allows
      // 0.0001, wanting 1920 allows 0.192. The strict < and > take no tolerance, so with 10
      // wanted, 10.0005 passes both == and >.
      double eps = 1e-4 * std::max(1.0, std::fabs(w));
      if (c.op == "==") ok = std::fabs(a - w) <= eps;
      else if (c.op == "!=") ok = std::fabs(a - w) > eps;
      else if (c.op == "<") ok = a < w;
      else if (c.op == "<=") ok = a <= w + eps;
      else if (c.op == ">") ok = a > w;
      else if (c.op == ">=") ok = a >= w - eps;
    } else if (c.op == "==") {
      ok = *actual == want;
    } else if (c.op == "!=") {
      ok = *actual != want;
    }
  } else {
    // A path that is not in the dump equals null and nothing else. Even != fails on it, so a
    // mistyped path cannot pass as a difference.
    ok = c.op == "==" && want.is_null();
  }
  got = actual ? actual->dump() : "absent";
  return ok;
}

}  // namespace app
