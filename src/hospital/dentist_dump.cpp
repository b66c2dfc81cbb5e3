// What the dentist's room tells the driver's dump.
#include "hospital/break_teeth.h"
#include "hospital/dentist_room.h"
#include "hospital/dirty_teeth.h"
#include "hospital/hospital_dump.h"
#include "hospital/new_teeth_store.h"
#include "hospital/patient.h"
#include "hospital/virus.h"
#include "hospital/virus_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace Hospital {

namespace {

// A missing object gives null, which a reader can tell from a real point at the origin.
engine::Json At(const engine::Object* o) {
  if (!o) return nullptr;
  engine::Vec3 p = o->transform().Position();
  return LayoutPoint(p.x, p.y);
}

// From a tool's grip to its working end, in layout pixels (y down).
engine::Json Reach(const engine::Object* from, const engine::Object* to) {
  if (!from || !to) return nullptr;
  engine::Vec3 a = from->transform().Position(), b = to->transform().Position();
  // Scales the distance by 100 and keeps one decimal: a tip 0.5 to the right of the grip and 0.25
  // above it gives [50, -25].
  return engine::Json::array({std::round((b.x - a.x) * 1000) / 10, std::round((a.y - b.y) * 1000) / 10});
}

// Asks for the whole hierarchy, so an active object under a hidden parent does not count as shown;
// neither does a missing one.
bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

}  // namespace

// Builds one object with the room's state at the top level and everything that has a place under
// "points". It changes nothing in the room, and missing scene parts come out as null, zero or an
// absent key, so it can be called before the scene is fully wired.
engine::Json DentistRoom::DumpRoom() const {
  engine::Json d = engine::Json::object();
  d["stage"] = StageName(_curGameStage);
  d["tool"] = ToolName(_curToolState);
  d["progress"] = {{"Tweezer", Current(ToolState::Tweezer)},
                   {"Brush", Current(ToolState::Brush)},
                   {"Gun", Current(ToolState::Gun)},
                   {"Drill", Current(ToolState::Drill)}};
  d["isAction"] = isAction;
  const engine::Image* fill = stageSlider.Get();
  d["bar"] = {{"shown", BarShown()}, {"fill", fill ? fill->fillAmount : 0.0f}};
  d["hint"] = Shown(tutHand ? &tutHand->gameObject() : nullptr);
  d["uBrushUnlocked"] = isUnlockU_Brush;
  d["page"] = _currentTray;
  d["trayX"] = tray ? tray->transform().AnchoredPosition().x : 0.0f;
  d["zoomed"] = Shown(treatStage.Get());
  d["teethComplete"] = teethComplete;
  d["scan"] = {{"time", timeCheckXray}, {"focus", isOnFocus}, {"scanning", isScaning}};
  d["endPanel"] = EndPanelShown();
  d["reward"] = endRewardText ? engine::Json(endRewardText->text) : engine::Json();
  d["x2Shown"] = Shown(btnReward.Get());
  engine::Json germs = engine::Json::array();
  int germsLeft = 0;
  if (const VirusController* v = virusController.Get()) {
    // Adds the reserve to the germs alive. Without a controller the sum stays 0 and the reserve
    // and ready keys are left out.
    germsLeft = v->remainVirus + v->Alive();
    d["germsReserve"] = v->remainVirus;
    d["germsReady"] = v->initDone;
    // Goes by the object being active, not by isDeath: a dead germ that is still active is listed
    // with "dead" set.
    for (const auto& ref : v->listVirus)
      if (const Virus* g = ref.Get(); g && g->gameObject().activeSelf())
        germs.push_back({{"place", g->Id()}, {"at", At(&g->gameObject())}, {"hp", g->currentHp}, {"dead", g->isDeath}});
  }
  d["germsLeft"] = germsLeft;
  engine::Json points = engine::Json::object();
  points["germs"] = germs;
  // Paired by index with the names below and read by a loop of six, so a new tool needs a change
  // in all three places.
  const engine::Object* tools[] = {tweezer.Get(), brush.Get(), u_brush ? &u_brush->gameObject() : nullptr,
                                   xRay ? &xRay->gameObject() : nullptr, gun.Get(), drill.Get()};
  const char* names[] = {"Tweezer", "Brush", "U_Brush", "Xray", "Gun", "Drill"};
  engine::Json toolPoints = engine::Json::object();
  // A hidden tool has null for "at", yet the tips below are still worked out for it, since Reach
  // asks only that both objects exist.
  for (int i = 0; i < 6; ++i) toolPoints[names[i]] = {{"at", Shown(tools[i]) ? At(tools[i]) : engine::Json()}};
  toolPoints["Tweezer"]["tip"] = Reach(tweezer.Get(), detectionPoint.Get());
  toolPoints["Xray"]["tip"] = Reach(xRay ? &xRay->gameObject() : nullptr, viewPosition.Get());
  // Working ends are found by child index, 1 for the brush and the drill and 3 for U_Brush, so
  // reordering those children in the scene moves the reported tips.
  auto head = [](const engine::Object* tool, std::size_t child) { return tool ? tool->Child(child) : nullptr; };
  toolPoints["Brush"]["tip"] = Reach(brush.Get(), head(brush.Get(), 1));
  toolPoints["U_Brush"]["tip"] = Reach(tools[2], head(tools[2], 3));
  toolPoints["Gun"]["tip"] = Reach(gun.Get(), gunTarget.Get());
  toolPoints["Drill"]["tip"] = Reach(drill.Get(), head(drill.Get(), 1));
  toolPoints["UBrushLock"] = {{"at", Shown(head(tools[2], 1)) ? At(head(tools[2], 1)) : engine::Json()}};
  points["tools"] = toolPoints;
  points["badTooth"] = At(hurtTeeth.Get());
  if (const DentistPatientCharacter* p = character.Get()) {
    engine::Json bits = engine::Json::array();
    // Ids count from 1, so id 1 reads bone 0; an id beyond the bone list is left out.
    for (int id : p->RemainGarbages())
      if (std::size_t(id) <= p->listTeethGarbageBones.size())
        bits.push_back({{"id", id}, {"at", At(p->listTeethGarbageBones[std::size_t(id - 1)].Get())}});
    points["bits"] = bits;
    engine::Json spots = engine::Json::array();
    // Ends at kDirtySpots or at the end of the list, whichever comes first, so a short list is not
    // read past its end.
    for (int id = 1; id <= DentistPatientCharacter::kDirtySpots && std::size_t(id) <= p->dirtyTeeths.size(); ++id) {
      float alpha = p->DirtyAlpha(id);
      // Spots faded to nothing are dropped, which lets the list shrink as the work goes on.
      if (alpha <= 0) continue;
      const engine::Component* spot = p->dirtyTeeths[std::size_t(id - 1)].Get();
      spots.push_back({{"id", id}, {"at", At(spot ? &spot->gameObject() : nullptr)}, {"alpha", alpha}});
    }
    points["spots"] = spots;
    engine::Json pieces = engine::Json::array();
    // A broken piece leaves this list as soon as ResetPiece hides it, a second before its delayed
    // call reports it to the room.
    for (const auto& ref : p->breakTeethList)
      if (const BreakTeeth* piece = ref.Get(); piece && piece->gameObject().activeSelf())
        pieces.push_back({{"at", At(&piece->gameObject())}, {"stay", piece->stayTime}, {"total", piece->totalPoint}});
    points["pieces"] = pieces;
    d["patient"] = {{"animation", p->CurrentAnimation()}, {"badTooth", p->BadToothAttachment()}, {"newTooth", p->curTeethId}};
  }
  engine::Json teeth = engine::Json::array();
  for (std::size_t i = 0; i < listTeeths.size(); ++i) {
    const engine::Object* item = listTeeths[i].Get();
    // Relies on the item's layout: its child 0 is the lock cover, and child 1 of the cover is the
    // price. If a link is missing, the keys built on it are left out.
    const engine::Object* cover = item ? item->Child(0) : nullptr;
    const engine::Object* label = cover ? cover->Child(1) : nullptr;
    const engine::Text* price = label ? label->GetComponent<engine::Text>() : nullptr;
    engine::Json t = {{"id", int(i) + 1}, {"at", Shown(item) ? At(item) : engine::Json()}, {"unlocked", NewTeethStore::IsUnlocked(int(i) + 1)}};
    // Reads the verdict back from the colour: SetTextPriceTeeth writes green as 0 for red and 1
    // for white, so 0.5 parts the two. Teeth above kGemTeeth are not coloured there and get no
    // key.
    if (price && int(i) < kGemTeeth) t["priceRed"] = price->color.g < 0.5f;
    if (Shown(cover)) t["lock"] = At(cover);
    teeth.push_back(t);
  }
  points["teeth"] = teeth;
  points["x2"] = Shown(btnReward.Get()) ? At(btnReward.Get()) : engine::Json();
  d["points"] = points;
  return d;
}

}  // namespace Hospital
