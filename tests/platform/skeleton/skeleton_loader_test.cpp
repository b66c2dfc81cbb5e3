/*
 * Feeds JSON text to the parser, and files on disk to the asset loader, then checks the resulting
 * data and the logged warnings. The error cases fall into two tables: faults in the bone or slot
 * lists reject the file with null, while the listed faults in skins, animations and unknown fields
 * cost a warning and the file still loads. A LogCapture has to exist before the parse whose
 * warnings a test reads.
 */
#include "platform/skeleton/skeleton_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "skeleton_test_util.h"

namespace engine {
namespace {

using testing::kCatSkeleton;
using testing::LogCapture;

TEST(SkeletonLoaderTest, ReadsTheWholeFormat) {
  LogCapture logs;
  auto data = ParseSkeletonText(kCatSkeleton, "cat");
  ASSERT_NE(data, nullptr);
  // The shared cat text must load without a single warning, otherwise tests that look for a
  // particular warning could not tell it from noise.
  EXPECT_EQ(logs.WarningCount(), 0u) << logs.All();
  EXPECT_EQ(data->name, "cat");

  // The sizes are asserted, not just expected, because the lines below index into these lists.
  ASSERT_EQ(data->bones.size(), 4u);
  const BoneData& body = data->bones[1];
  // Links are stored as indices into the bone list, not as names: body's parent 0 is the first
  // bone, and the head slot's bone 2 is the third.
  EXPECT_EQ(body.parent, 0);
  EXPECT_FLOAT_EQ(body.rotation, 90);
  EXPECT_FLOAT_EQ(body.scaleY, 3);
  EXPECT_FLOAT_EQ(data->bones[3].scaleX, 1) << "omitted fields take their defaults";

  ASSERT_EQ(data->slots.size(), 6u);
  EXPECT_EQ(data->slots[3].name, "head");
  EXPECT_EQ(data->slots[3].bone, 2);
  EXPECT_EQ(data->slots[4].attachment, "");
  EXPECT_EQ(data->slots[0].color, Color::White());

  // The default skin comes first in the list, and attachments are looked up in it by slot index
  // plus name.
  EXPECT_EQ(data->skins.front().name, "default");
  ASSERT_NE(data->FindSkin("Body/Striped"), nullptr);
  const AttachmentData* head = data->DefaultSkin().GetAttachment(3, "head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->image, "art/cat/head.svg") << "default image: the images folder, the name, .svg";
  EXPECT_FLOAT_EQ(head->x, 1);
  EXPECT_EQ(data->DefaultSkin().GetAttachment(4, "cat_dirty/d1")->image, "art/cat/cat_dirty/d1.svg");

  const AnimationData* wag = data->FindAnimation("wag");
  ASSERT_NE(wag, nullptr);
  EXPECT_FLOAT_EQ(wag->duration, 2) << "duration defaults to the last key";
  ASSERT_EQ(wag->bones.size(), 1u);
  EXPECT_EQ(wag->bones[0].bone, 3);
  // A curve belongs to the key that starts the stretch. This second key, at time 1, therefore
  // holds its value until the key at 2.
  EXPECT_EQ(wag->bones[0].rotate[1].curve, Curve::Stepped);
  const AnimationData* blink = data->FindAnimation("blink");
  ASSERT_NE(blink, nullptr);
  ASSERT_EQ(blink->events.size(), 1u);
  EXPECT_EQ(blink->events[0].name, "blinked");
  EXPECT_EQ(data->FindAnimation("missing"), nullptr);
}

TEST(SkeletonLoaderTest, ImagesFolderDefaultsToTheSkeletonName) {
  // The text names no images folder, so the second argument supplies it. The slash in the
  // attachment name carries over into the path as a subfolder.
  auto data = ParseSkeletonText(R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
    "skins":{"default":{"s":{"eye/left":{"width":1,"height":1}}}}})", "germ");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->DefaultSkin().GetAttachment(0, "eye/left")->image, "art/germ/eye/left.svg");
}

TEST(SkeletonLoaderTest, EventPayloadIsRead) {
  auto data = ParseSkeletonText(R"({"bones":[{"name":"root"}],"animations":{"eat":{"duration":2,
    "events":[{"time":1.5,"name":"fire","int":4,"float":0.5,"string":"hot"},{"name":"start"}]}}})", "t");
  ASSERT_NE(data, nullptr);
  const AnimationData& eat = data->animations[0];
  ASSERT_EQ(eat.events.size(), 2u);
  // The event "start" gives no time and counts as 0, so it moves ahead of the one at 1.5 although
  // it is listed second.
  EXPECT_EQ(eat.events[0].name, "start") << "events are sorted by time";
  EXPECT_EQ(eat.events[1].intValue, 4);
  EXPECT_FLOAT_EQ(eat.events[1].floatValue, 0.5f);
  EXPECT_EQ(eat.events[1].stringValue, "hot");
  // An explicit duration wins over the last event time, which is 1.5 here.
  EXPECT_FLOAT_EQ(eat.duration, 2);
}

// One file that must be refused. The warning is a fragment to look for in the log, not the full
// message.
struct BadFileCase {
  const char* label;
  const char* text;
  const char* warning;
};
// googletest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.label; }

class RejectedFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RejectedFile, IsRejectedWithAClearWarning) {
  LogCapture logs;
  EXPECT_EQ(ParseSkeletonText(GetParam().text, "bad"), nullptr) << GetParam().label;
  EXPECT_TRUE(logs.HasWarning(GetParam().warning)) << GetParam().label << "\n" << logs.All();
}

// A bone without a usable name is reported by its position counted from 1, one with a name by that
// name. Parents must be listed before their children: in the case with "leg" and "hip", the parent
// does exist further down, yet it counts as unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedFile,
    ::testing::Values(
        BadFileCase{"not JSON", R"({"bones": [)", "Malformed JSON"},
        BadFileCase{"not an object", R"([1, 2])", "must hold a JSON object"},
        BadFileCase{"no bones", R"({"slots": []})", "non-empty \"bones\""},
        BadFileCase{"empty bones", R"({"bones": []})", "non-empty \"bones\""},
        BadFileCase{"bone not an object", R"({"bones": ["root"]})", "bone #1: must be an object"},
        BadFileCase{"bone without a name", R"({"bones": [{"x": 1}]})", "bone #1: has no name"},
        BadFileCase{"bone name not a string", R"({"bones": [{"name": 5}]})", "bone #1: has no name"},
        BadFileCase{"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone 'a': is defined twice"},
        BadFileCase{"unknown parent", R"({"bones": [{"name": "a", "parent": "hip"}]})", "unknown parent bone 'hip'"},
        BadFileCase{"parent listed after its child",
                    R"({"bones": [{"name": "root"}, {"name": "leg", "parent": "hip"}, {"name": "hip", "parent": "root"}]})",
                    "bone 'leg': unknown parent bone 'hip'"},
        BadFileCase{"slot on a missing bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "arm"}]})",
                    "slot 's': unknown bone 'arm'"},
        BadFileCase{"slot without a bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s"}]})",
                    "slot 's': has no bone"},
        BadFileCase{"duplicate slot",
                    R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}, {"name": "s", "bone": "root"}]})",
                    "slot 's': is defined twice"},
        BadFileCase{"slots not a list", R"({"bones": [{"name": "root"}], "slots": {"s": {}}})", "slots: must be a list"}));

// One fault that the loader works around. The extra text begins with a comma because it is
// appended straight after the slots list.
struct RepairCase {
  const char* label;
  const char* extra;  // fields added to a one-bone, one-slot file
  const char* warning;
};
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.label; }

class RepairedFile : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairedFile, LoadsWithAWarning) {
  LogCapture logs;
  // The base text leaves its outer object open, so the closing brace is added after the extra
  // fields. It defines bone "root" and slot "s", which lets a case refer to them and fail only for
  // the fault it is about.
  std::string text = std::string(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}])") +
                     GetParam().extra + "}";
  EXPECT_NE(ParseSkeletonText(text, "fixable"), nullptr) << GetParam().label << "\n" << logs.All();
  EXPECT_TRUE(logs.HasWarning(GetParam().warning)) << GetParam().label << "\n" << logs.All();
}

// Each case has to load and also warn. For example, a duration of 1 with a key at 3 is accepted,
// but the key is reported as never reached, and an unknown bone is reported even when its key list
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairedFile,
    ::testing::Values(
        RepairCase{"misspelt top-level field", R"(, "animation": {})", "unknown field 'animation'"},
        RepairCase{"skin for an unknown slot", R"(, "skins": {"default": {"nose": {"n": {"width": 1, "height": 1}}}})",
                   "skin 'default' slot 'nose': unknown slot"},
        RepairCase{"attachment without a size", R"(, "skins": {"default": {"s": {"n": {"x": 1}}}})",
                   "attachment 'n': needs a positive width and height"},
        RepairCase{"number field of the wrong type", R"(, "skins": {"default": {"s": {"n": {"width": "big", "height": 1}}}})",
                   "'width' must be a number"},
        RepairCase{"bad colour", R"(, "animations": {"a": {"slots": {"s": {"color": [{"color": "red"}]}}}})",
                   "'color' must be"},
        RepairCase{"unknown curve", R"(, "animations": {"a": {"bones": {"root": {"rotate": [{"value": 1, "curve": "bouncy"}]}}}})",
                   "unknown curve 'bouncy'"},
        RepairCase{"animation of an unknown bone", R"(, "animations": {"a": {"bones": {"tail": {"rotate": []}}}})",
                   "animation 'a' bone 'tail': unknown bone"},
        RepairCase{"animation of an unknown slot", R"(, "animations": {"a": {"slots": {"eye": {}}}})",
                   "animation 'a' slot 'eye': unknown slot"},
        RepairCase{"attachment key naming no attachment",
                   R"(, "animations": {"a": {"slots": {"s": {"attachment": [{"name": "ghost"}]}}}})",
                   "attachment 'ghost' is in no skin"},
        RepairCase{"event without a name", R"(, "animations": {"a": {"events": [{"time": 1}]}})", "has no name; skipped"},
        RepairCase{"negative key time", R"(, "animations": {"a": {"bones": {"root": {"rotate": [{"time": -1}]}}}})",
                   "negative time"},
        RepairCase{"keys after the duration",
                   R"(, "animations": {"a": {"duration": 1, "bones": {"root": {"rotate": [{"time": 3}]}}}})",
                   "never reached"},
        RepairCase{"skins not an object", R"(, "skins": [])", "skins: must be an object"}));

// A setup attachment is checked against the skins only after a fault-free slot list, and a name
// found in none of them does not reject the file. Here there are no skins at all, so "hed" cannot
// resolve.
TEST(SkeletonLoaderTest, SetupAttachmentMissingFromEverySkinIsReported) {
  LogCapture logs;
  auto data = ParseSkeletonText(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "hed"}]})",
                                "typo");
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(logs.HasWarning("slot 's': setup attachment 'hed' is in no skin"));
}

TEST(SkeletonLoaderTest, OutOfOrderKeysAreSortedWithAWarning) {
  LogCapture logs;
  auto data = ParseSkeletonText(R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [
    {"time": 1, "value": 10}, {"time": 0.5, "value": 5}, {"time": 2, "value": 20}]}}}}})", "order");
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(logs.HasWarning("animation 'a' bone 'root' rotate: keys out of time order; sorted"));
  // Sampling between neighbouring keys needs ascending times, so the keys end up as 0.5, 1, 2 with
  // the values 5, 10, 20.
  const auto& keys = data->animations[0].bones[0].rotate;
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_FLOAT_EQ(keys[0].value, 5);
  EXPECT_FLOAT_EQ(keys[1].value, 10);
}

TEST(SkeletonLoaderTest, EventsPastTheDurationHappenAtTheEnd) {
  LogCapture logs;
  auto data = ParseSkeletonText(R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": 1,
    "events": [{"time": 4, "name": "late"}]}}})", "late");
  ASSERT_NE(data, nullptr);
  // The event at 4 is pulled back to the duration of 1 instead of being dropped, so it can still
  // happen, and the warning tells the file's writer about the move.
  EXPECT_FLOAT_EQ(data->animations[0].events[0].time, 1);
  EXPECT_TRUE(logs.HasWarning("never reached"));
}

// Names starting with two slashes are skipped at the top level, inside a bone, among the
// animations and among an animation's bones. Without that, "// note" would count as a second
// animation and "// b" would be reported as an unknown bone.
TEST(SkeletonLoaderTest, CommentKeysAreIgnoredEverywhere) {
  LogCapture logs;
  auto data = ParseSkeletonText(R"({"// about": "a test cat", "bones": [{"name": "root", "// why": "the root"}],
    "animations": {"// note": "none yet", "a": {"bones": {"// b": 1}}}})", "comments");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(logs.WarningCount(), 0u) << logs.All();
  EXPECT_EQ(data->animations.size(), 1u);
}

TEST(SkeletonLoaderTest, MissingFileWarnsAndGivesNull) {
  LogCapture logs;
  EXPECT_EQ(LoadSkeletonAsset("/nonexistent-assets", "cat"), nullptr);
  // The warning must contain the full path tried, which is the assets folder, then "skeletons",
  // then the name with .json.
  EXPECT_TRUE(logs.HasWarning("/nonexistent-assets/skeletons/cat.json"));
}

TEST(SkeletonLoaderTest, FileNameGivesTheSkeletonName) {
  // The process id keeps test processes running at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("purr_skeleton_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "skeletons");
  {
    // The stream lives in its own block so that it is flushed and closed before the loader opens
    // the file.
    std::ofstream out(dir / "skeletons" / "germ.json");
    out << R"({"bones": [{"name": "root"}]})";
  }
  auto data = LoadSkeletonAsset(dir.string(), "germ");
  // Removed before the assertion, because a failed ASSERT returns from the test at once and would
  // leave the folder behind.
  std::filesystem::remove_all(dir);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name, "germ");
}

}  // namespace
}  // namespace engine
