#pragma once
// A guided script read from data into the gate its scene's controls ask, and the words of the
// home's first-run tutorial (assets/data/tutorial.json): the gestures its steps ask for, the
// events that end its rows and the points its hand shows. Code asks the gate with these names,
// never spelled out, so a misspelt word fails to build; a script using any other word, or garbled
// in any way, is refused whole and the tutorial gives way to free play.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue_reader.h"
#include "framework/tutorial_gate.h"

namespace tutorial_action {
// Taps on the overlay's highlighted room buttons.
inline constexpr std::string_view RoomKitchen = "RoomKitchen";
inline constexpr std::string_view RoomBathroom = "RoomBathroom";
inline constexpr std::string_view RoomBedroom = "RoomBedroom";
inline constexpr std::string_view RoomLiving = "RoomLiving";
// The home's own gestures and moves.
inline constexpr std::string_view SwitchRoom = "SwitchRoom";
inline constexpr std::string_view Fridge = "Fridge";
inline constexpr std::string_view MedicineBox = "MedicineBox";
inline constexpr std::string_view Feed = "Feed";
inline constexpr std::string_view SlotShop = "SlotShop";
inline constexpr std::string_view Carry = "Carry";
inline constexpr std::string_view TubDrop = "TubDrop";
inline constexpr std::string_view ToiletButton = "ToiletButton";
inline constexpr std::string_view TubButton = "TubButton";
inline constexpr std::string_view Sink = "Sink";
inline constexpr std::string_view Lamp = "Lamp";
inline constexpr std::string_view ContinueReward = "ContinueReward";
inline constexpr std::string_view ContinueProfile = "ContinueProfile";
inline constexpr std::string_view MiniGameShortcut = "MiniGameShortcut";
inline constexpr std::string_view Bank = "Bank";
// Gestures that change nothing: a caress of the cat, a tap on a room's decoration.
inline constexpr std::string_view Caress = "Caress";
inline constexpr std::string_view Decoration = "Decoration";

inline constexpr std::array kAll{RoomKitchen, RoomBathroom, RoomBedroom,    RoomLiving,      SwitchRoom,
                                 Fridge,      MedicineBox,  Feed,           SlotShop,        Carry,
                                 TubDrop,     ToiletButton, TubButton,      Sink,            Lamp,
                                 ContinueReward, ContinueProfile, MiniGameShortcut, Bank,
                                 Caress,      Decoration};
}  // namespace tutorial_action

// What ends a row besides its own gesture.
namespace tutorial_end {
inline constexpr std::string_view LevelUp = "LevelUp";    // the meal has reached the next level
inline constexpr std::string_view Cured = "Cured";        // the medicine has been eaten
inline constexpr std::string_view OnToilet = "OnToilet";  // the cat is put on the toilet
inline constexpr std::string_view Flushed = "Flushed";    // the toilet visit is over
inline constexpr std::string_view InBed = "InBed";        // the cat is put into bed
inline constexpr std::string_view Rested = "Rested";      // the night has filled the alertness

inline constexpr std::array kAll{LevelUp, Cured, OnToilet, Flushed, InBed, Rested};
}  // namespace tutorial_end

// The points of the home the hand shows.
namespace tutorial_point {
inline constexpr std::string_view Fridge = "fridge";
inline constexpr std::string_view Food = "food";          // the food table's first food
inline constexpr std::string_view Medicine = "medicine";  // the food table's medicine
inline constexpr std::string_view Mouth = "mouth";
inline constexpr std::string_view MedicineBox = "medicineBox";
inline constexpr std::string_view Cat = "cat";
inline constexpr std::string_view Toilet = "toilet";
inline constexpr std::string_view Bed = "bed";  // where the cat lies in bed
inline constexpr std::string_view Lamp = "lamp";

inline constexpr std::array kAll{Fridge, Food, Medicine, Mouth, MedicineBox, Cat, Toilet, Bed, Lamp};
}  // namespace tutorial_point

// The rooms of the home a row may hold in, by the names the home gives them.
namespace tutorial_place {
inline constexpr std::array<std::string_view, 4> kAll{"Living", "Kitchen", "Bathroom", "Bedroom"};
}  // namespace tutorial_place

// The words a guided script may be written in: its steps (all of which it must declare), the
// gestures and the events that end rows (a gesture ends its own row too), the points its hand
// shows and the places a row may hold in. Another scene's guidance brings its own.
struct ScriptWords {
  std::vector<std::string_view> steps;
  std::vector<std::string_view> actions;
  std::vector<std::string_view> ends;
  std::vector<std::string_view> points;
  std::vector<std::string_view> places;
};
// The home's: the GameManager::Tutorial steps and the words above.
const ScriptWords& HomeTutorialWords();

// {"steps": [{"step", "idle", "allows": [...]}], "script": [{"step", "action", "place", "hand":
// {"at"} or {"from", "to"} with "offset": [x, y], "ends"}]}: every step declared once, each row
// of a declared step, nothing but `words`. Any problem is named in `problems` and gives a gate
// without a script.
TutorialGate ParseTutorialScript(const engine::Json& file, const ScriptWords& words, Problems& problems);
TutorialGate LoadTutorialScript(const std::string& path, const ScriptWords& words, Problems& problems);
