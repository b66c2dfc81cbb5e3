#pragma once
// Every change of scene runs under the loading screen: the bar fills in timed steps, a scene is
// loaded at the end of each scene step, and the two callback lists run at fixed points of the
// bar (load data at the data steps, last registered first; end of loading, in registration
// order, 0.3 s after the bar is full, when the screen hides). The bar's tween is the only timer
// of a load, so pausing it holds the whole load. Scenes are named by the editor data: code loads
// "Home" or "World", and a scene is added by naming it in `sceneNames`, not in code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/callback.h"
#include "framework/loading/loading_content.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LoadingManager : public engine::Component {
 public:
  static constexpr float DelayTime = 0.2f;     // before a scene-fill or data-fill step
  static constexpr float Accelerate = 1.5f;    // seconds per whole bar at scale 1
  static constexpr float EndDelayTime = 0.3f;  // from a full bar to the end of loading
  static constexpr float TitleInterval = 0.75f;

  // Editor fields.
  std::vector<std::string> sceneNames;  // the game's scenes; the first is the loading scene
  // Scenes of `sceneNames` that stand as placeholders: they open with --scene, but the game does
  // not lead the player there yet.
  std::vector<std::string> unfinishedScenes;
  engine::Ref<engine::Object> root;
  engine::Ref<engine::Image> sliderFill;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> contentText;
  std::vector<LoadingContent> contents;

  static LoadingManager* Instance() { return _instance; }
  // Also when a world is torn down without its destruction step: never leave a dangling instance.
  ~LoadingManager() override {
    if (_instance == this) _instance = nullptr;
  }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsLoading() const;
  // Whether the loading screen is up now.
  bool IsShown() const;
  // `scene` is one of `sceneNames`; another name is warned about and the load runs without a
  // scene change, so its callbacks still run.
  void LoadScene(std::string_view scene, float scale);
  void LoadScene(std::string_view scene1, std::string_view scene2, float scale);
  void AddCallBackLoadData(Callback<> callback) { _listLoadData.push_back(std::move(callback)); }
  void AddCallBackEndLoading(Callback<> callback) { _listEndLoad.push_back(std::move(callback)); }
  void CallEventLoadData();
  void CallEventEndLoading();
  void Pause() { _tween.Pause(); }
  void Continue() { _tween.Play(); }
  void RandomContent();

  // Whether `scene` is one of `sceneNames`.
  bool NamesScene(std::string_view scene) const;
  // Whether the game may take the player to `scene`: it is named, not unfinished, and the
  // engine has its scene file.
  bool IsPlayable(std::string_view scene) const;

 private:
  // The fill steps, appended to the one sequence that times a whole load.
  void SceneFill(engine::SequenceHandle& seq, float target, float scale, std::string sceneName);
  // `scene` when it is named, else empty (warned about).
  std::string Named(std::string_view scene) const;
  void DataFill(engine::SequenceHandle& seq, float from, float to, float scale);
  void EndFill(engine::SequenceHandle& seq, float from, float to, float scale);
  void EndLoading(engine::SequenceHandle& seq);
  engine::SequenceHandle Begin();
  void Play(engine::SequenceHandle seq);
  // A single-load animation; no scene name loads nothing (a scene opened on its own).
  void SingleLoad(std::optional<std::string> sceneName, float scale);
  engine::TweenHandle FillTo(float to, float duration);
  void StartTitle();
  engine::Routine TitleRoutine();
  void SetFill(float v);
  float Fill() const;
  void ShowRoot(bool shown);

  int _textCount = 0;
  std::string _content;
  int _pickContent = -1;
  engine::TweenHandle _tween;
  bool _loadScene = false;
  engine::RoutineHandle _routineTitle;
  std::vector<Callback<>> _listLoadData;
  std::vector<Callback<>> _listEndLoad;
  static inline LoadingManager* _instance = nullptr;
};
