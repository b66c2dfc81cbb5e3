// One Fields declaration per component reads scene entries, writes them back out, and names
// the keys of an entry that nothing declares.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/field_writer.h"
#include "platform/scene/ui/image.h"

using namespace engine;

namespace {

// The fixtures folder is found next to this source file through __FILE__, so the path given to the
// compiler must still resolve when the test runs.
EngineSettings FixtureSettings() {
  EngineSettings s;
  s.assetDir = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  return s;
}

// Matches by substring, so a short text such as "Unknown field" counts the warnings for every
// object and key together.
int CountLog(Engine& eng, const std::string& text) {
  int n = 0;
  for (auto& e : eng.log().Entries()) n += e.message.find(text) != std::string::npos;
  return n;
}

// Covers both shapes of reference field, a single one and a list, and both target kinds, an object
// and a component.
struct Linker : Component {
  Ref<Object> target;
  std::vector<Ref<Image>> images;
  void Fields(FieldVisitor& v) override {
    v.Field("target", target);
    v.Field("images", images);
  }
};

// An entry of a registered type, read into a new component on a new object.
Component& Build(Engine& eng, const Json& entry) {
  // The fields are read before the component is attached, so it joins its object already filled
  // in. ReportUnknown has to follow Fields, since only then is it known which keys were asked for.
  auto c = eng.registry().Create(entry["type"].get<std::string>());
  EXPECT_TRUE(c) << entry.dump();
  Object& o = eng.world().CreateObject("Built");
  FieldReader reader(entry, o, [&](std::string_view path) { return eng.world().Find(path); });
  c->Fields(reader);
  reader.ReportUnknown("test");
  return o.AddComponent(std::move(c));
}

}  // namespace

TEST(Fields, WrittenFieldsAreTheOnesRead) {
  // Every value here differs from its default, so a field the writer drops or renames shows.
  const char* entries[] = {
      R"({"type":"Image","sprite":"art/a.svg","raycastTarget":false,"imageType":"Filled","fillMethod":"Radial360",
          "fillOrigin":2,"fillAmount":0.25,"fillClockwise":false,"preserveAspect":true})",
      R"({"type":"Text","text":"Hi","fontSize":44,"alignment":"LowerRight","bold":true,"richText":false,"wrap":true,
          "outlineWidth":3})",
      R"({"type":"CanvasGroup","alpha":0.5,"interactable":false,"blocksRaycasts":false})",
      R"({"type":"BoxCollider2D","offset":[1,2],"isTrigger":false,"size":[3,4]})",
      R"({"type":"CircleCollider2D","radius":2})",
      R"({"type":"AudioSource","clip":"audio/a.wav","loop":true,"playOnAwake":false,"volume":0.5,"mute":true})",
      R"({"type":"SkeletonAnimation","skeleton":"nope","skin":"Red","animation":"Idle","loop":true,"timeScale":2,
          "scale":0.5,"flipX":true})",
  };
  // One engine serves all the entries, so its log gathers their warnings and the single count at
  // the end covers every one.
  Engine eng;
  for (const char* text : entries) {
    Json entry = Json::parse(text);
    Json written = WriteFields(Build(eng, entry));
    for (auto& [key, value] : entry.items()) {
      // The type picks the class in the registry and is not a field of the component.
      if (key == "type") continue;
      // A key the writer left out reads as null here and so fails the comparison. The fractions
      // used are exact in binary, so they still compare equal after being held as a float; 0.1
      // would not.
      EXPECT_EQ(written[key], value) << entry["type"] << "." << key;
    }
  }
  EXPECT_EQ(CountLog(eng, "Unknown field"), 0) << "every key above is declared";
}

TEST(Fields, ReferencesAreWrittenAsPaths) {
  Engine eng;
  // The targets must exist before Build, because paths are looked up while the entry is being
  // read.
  Object& panel = eng.world().CreateObject("Panel");
  eng.world().CreateObject("Icon", &panel).AddComponent<Image>();
  eng.registry().Register<Linker>("Linker");
  auto& linker = static_cast<Linker&>(
      Build(eng, Json::parse(R"({"type":"Linker","target":"Panel","images":["Panel/Icon","Missing"]})")));
  EXPECT_EQ(linker.target, &panel);
  // The path that is not found keeps its place as an empty reference, so later elements would not
  // shift, and it is written back as null.
  ASSERT_EQ(linker.images.size(), 2u);
  EXPECT_FALSE(linker.images[1].IsValid());
  EXPECT_EQ(CountLog(eng, "Missing reference Built.images"), 1);
  EXPECT_EQ(WriteFields(linker), Json::parse(R"({"target":"Panel","images":["Panel/Icon",null]})"));
}

TEST(Fields, AKeyNoFieldDeclaresIsWarnedAndTheRestLoads) {
  Engine eng(FixtureSettings());
  ASSERT_TRUE(eng.world().LoadScene("Sample"));
  EXPECT_EQ(CountLog(eng, "Unknown field Broken.fillAmont in scene Sample"), 1);
  // The wider count is also 1, so the misspelt key above is the sole one warned about in the whole
  // scene.
  EXPECT_EQ(CountLog(eng, "Unknown field"), 1) << "declared keys, type and enabled are not unknown";
}
