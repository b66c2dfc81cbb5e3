/*
 * Times a scene change with one tween sequence that moves the bar and runs its work as callbacks
 * between the fills. Begin clears the previous load and opens the sequence, the fill steps append
 * to it, EndLoading closes it and Play keeps its handle. The two-scene load repeats the three fill
 * steps before closing. _loadScene tells a scene step whether to change scene, and a separate
 * routine animates the title dots and tips for as long as the root is shown.
 */
#include "framework/loading/loading_manager.h"

#include <algorithm>

#include "framework/language/current_language.h"
#include "framework/yield.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/tween/tween_manager.h"

void LoadingManager::Fields(engine::FieldVisitor& v) {
  v.Field("sceneNames", sceneNames);
  v.Field("unfinishedScenes", unfinishedScenes);
  v.Field("root", root);
  v.Field("sliderFill", sliderFill);
  v.Field("text", text);
  v.Field("contentText", contentText);
  v.Field("contents", contents);
}

void LoadingManager::Awake() {
  // A loading scene opened again brings a second manager; the first one stays in charge.
  if (_instance) {
    ShowRoot(false);
    return;
  }
  _instance = this;
  gameObject().world().MarkPersistent(gameObject());
}

void LoadingManager::OnDestroy() {
  // Only the manager in charge clears the pointer; the end of a second one must not unset the
  // first.
  if (_instance == this) _instance = nullptr;
}

void LoadingManager::Start() {
  // In the loading scene itself nothing starts here: the load is left to an explicit LoadScene
  // call.
  if (_instance != this || IsLoading()) return;
  // A scene opened on its own still gets its load-data and end-loading callbacks.
  engine::Log::Info("Loading Auto");
  SingleLoad(std::nullopt, 1);
}

bool LoadingManager::IsLoading() const {
  return !sceneNames.empty() && gameObject().world().ActiveSceneName() == sceneNames[0];
}

bool LoadingManager::IsShown() const {
  auto* r = root.Get();
  return r && r->activeInHierarchy();
}

bool LoadingManager::NamesScene(std::string_view scene) const {
  return std::find(sceneNames.begin(), sceneNames.end(), scene) != sceneNames.end();
}

bool LoadingManager::IsPlayable(std::string_view scene) const {
  if (!NamesScene(scene)) return false;
  if (std::find(unfinishedScenes.begin(), unfinishedScenes.end(), scene) != unfinishedScenes.end()) return false;
  return gameObject().world().HasScene(scene);
}

std::string LoadingManager::Named(std::string_view scene) const {
  if (NamesScene(scene)) return std::string(scene);
  engine::Log::Warning("LoadingManager: no scene named " + std::string(scene) + " in sceneNames");
  return {};
}

void LoadingManager::LoadScene(std::string_view scene, float scale) { SingleLoad(Named(scene), scale); }

void LoadingManager::SingleLoad(std::optional<std::string> sceneName, float scale) {
  // Without a name the scene step only logs. An unknown name arrives as an empty string instead:
  // the flag is then set, but the step still loads nothing.
  _loadScene = sceneName.has_value();
  engine::SequenceHandle seq = Begin();
  // The stops are random, so the bar moves a little differently each time. With a = 0.3, b = 0.8
  // and scale 1, the fills take 0.45, 0.75 and 0.3 s; two delays of 0.2 s and the closing 0.3 s
  // bring the load to 2.2 s.
  float a = engine::Random::Range(0.2f, 0.4f);
  SceneFill(seq, a, scale, sceneName.value_or(""));
  float b = engine::Random::Range(0.7f, 0.9f);
  DataFill(seq, a, b, scale);
  EndFill(seq, b, 1, scale);
  EndLoading(seq);
  Play(seq);
}

void LoadingManager::LoadScene(std::string_view scene1, std::string_view scene2, float scale) {
  _loadScene = true;
  engine::SequenceHandle seq = Begin();
  float a = engine::Random::Range(0.1f, 0.2f);
  SceneFill(seq, a, scale, Named(scene1));
  float b = engine::Random::Range(0.35f, 0.4f);
  DataFill(seq, a, b, scale);
  float c = engine::Random::Range(0.45f, 0.5f);
  EndFill(seq, b, c, scale);
  // The first scene step lowered the flag, so it has to be raised again for the second. This is a
  // step of the sequence because the flag must change between the two scene steps, not while the
  // sequence is being built.
  seq.AppendCallback(engine::WhileAlive(engine::Ref<LoadingManager>(*this), [](LoadingManager& m) { m._loadScene = true; }));
  float d = engine::Random::Range(0.6f, 0.7f);
  // With d = 0.6 this fill lasts 0.9 s at scale 1, although the bar only moves on from c, which is
  // near 0.5.
  SceneFill(seq, d, scale, Named(scene2));
  float e = engine::Random::Range(0.85f, 0.9f);
  DataFill(seq, d, e, scale);
  EndFill(seq, e, 1, scale);
  EndLoading(seq);
  Play(seq);
}

engine::SequenceHandle LoadingManager::Begin() {
  // A new load replaces one still running; its remaining steps never run.
  _tween.Kill();
  // Must come before the title routine gets going, as that routine ends as soon as it finds the
  // root hidden.
  ShowRoot(true);
  SetFill(0);
  StartTitle();
  auto seq = engine::TweenManager::Current().CreateSequence();
  seq.SetTarget(this);
  return seq;
}

// Keeps the handle so that Pause, Continue and the Kill in the next Begin reach this load.
void LoadingManager::Play(engine::SequenceHandle seq) { _tween = seq; }

engine::TweenHandle LoadingManager::FillTo(float to, float duration) {
  engine::Ref<LoadingManager> self(*this);
  return engine::TweenManager::Current()
      .To<float>([self] { return self.Get() ? self.Get()->Fill() : 0.0f; },
                 [self](float v) {
                   if (auto* m = self.Get()) m->SetFill(v);
                 },
                 to, duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(this);
}

void LoadingManager::SceneFill(engine::SequenceHandle& seq, float target, float scale, std::string sceneName) {
  // Timed by the target alone, also when the bar starts part-way.
  seq.Append(FillTo(target, target * Accelerate * scale).SetDelay(DelayTime));
  seq.AppendCallback(engine::WhileAlive(engine::Ref<LoadingManager>(*this), [sceneName](LoadingManager& m) {
    if (!m._loadScene) {
      engine::Log::Info("Loading None Load Scene");
      return;
    }
    // Lowered before the load, so one request changes the scene once.
    m._loadScene = false;
    if (!sceneName.empty()) m.gameObject().world().LoadScene(sceneName);
  }));
}

void LoadingManager::DataFill(engine::SequenceHandle& seq, float from, float to, float scale) {
  seq.Append(FillTo(to, (to - from) * Accelerate * scale).SetDelay(DelayTime));
  seq.AppendCallback(engine::WhileAlive(engine::Ref<LoadingManager>(*this), [](LoadingManager& m) { m.CallEventLoadData(); }));
}

void LoadingManager::EndFill(engine::SequenceHandle& seq, float from, float to, float scale) {
  // Has no delay, unlike the other two fills: it follows straight on from the data step.
  seq.Append(FillTo(to, (to - from) * Accelerate * scale));
  // The data step has already emptied the list, so this run serves callbacks that were added
  // during or after it.
  seq.AppendCallback(engine::WhileAlive(engine::Ref<LoadingManager>(*this), [](LoadingManager& m) { m.CallEventLoadData(); }));
}

void LoadingManager::EndLoading(engine::SequenceHandle& seq) {
  seq.AppendInterval(EndDelayTime);
  seq.AppendCallback(engine::WhileAlive(engine::Ref<LoadingManager>(*this), [](LoadingManager& m) {
    // Hidden before the callbacks run, so one that asks IsShown gets false.
    m.ShowRoot(false);
    m.CallEventEndLoading();
    m._tween.Reset();
  }));
}

void LoadingManager::CallEventLoadData() {
  if (_listLoadData.empty()) return;
  // Taken out first: a callback added while these run waits for the next run.
  std::vector<Callback<>> run = std::move(_listLoadData);
  _listLoadData.clear();
  // Callbacks registered as A, B, C run as C, B, A.
  std::reverse(run.begin(), run.end());
  for (auto& cb : run)
    if (cb) cb();
}

void LoadingManager::CallEventEndLoading() {
  // Load-data callbacks still waiting, such as those added during the closing interval, run before
  // any end-of-loading callback. Without this they would stay in the list until a later load.
  CallEventLoadData();
  std::vector<Callback<>> run = std::move(_listEndLoad);
  _listEndLoad.clear();
  for (auto& cb : run)
    if (cb) cb();
}

void LoadingManager::RandomContent() {
  if (contents.empty()) return;
  // Leaves out the tip now showing: with three tips and number 1 up, the choices are 0 and 2. A
  // _pickContent of -1 leaves out none.
  std::vector<int> choices;
  for (int i = 0; i < int(contents.size()); ++i)
    if (i != _pickContent) choices.push_back(i);
  // With a single tip there is nothing else to pick: it stays up.
  int pick = choices.empty() ? 0 : choices[engine::Random::Range(0, int(choices.size()))];
  _pickContent = pick;
  auto* line = contentText.Get();
  if (!line) return;
  const LoadingContent& c = contents[std::size_t(pick)];
  line->text = CurrentLanguage() == Language::Vie ? c.Vie : c.Eng;
}

void LoadingManager::StartTitle() {
  auto& routines = engine::RoutineScheduler::Current();
  // Stops the previous load's routine, or two of them would change the dots and tips at once.
  routines.Stop(_routineTitle);
  _routineTitle = routines.Start(TitleRoutine(), this);
}

engine::Routine LoadingManager::TitleRoutine() {
  co_await Yield::EndFrame;
  _textCount = 0;
  _pickContent = -1;
  _content = engine::Engine::Current().localization().Get("loading.title");
  // A fresh tip with each load and then every fourth change of the dots (3 s).
  int changes = 0;
  while (IsShown()) {
    if (changes % 4 == 0) RandomContent();
    if (auto* t = text.Get()) t->text = _content + std::string(std::size_t(_textCount + 1), '.');
    // Runs 0, 1, 2 and back to 0, which shows one, two, three and again one dot.
    _textCount = (_textCount + 1) % 3;
    ++changes;
    co_await Yield::GetTime(TitleInterval);
  }
}

void LoadingManager::SetFill(float v) {
  if (auto* img = sliderFill.Get()) img->fillAmount = v;
}

float LoadingManager::Fill() const {
  auto* img = sliderFill.Get();
  return img ? img->fillAmount : 0.0f;
}

void LoadingManager::ShowRoot(bool shown) {
  if (auto* r = root.Get()) r->SetActive(shown);
}
