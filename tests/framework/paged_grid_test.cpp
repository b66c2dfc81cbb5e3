// The paged grid: pages and slots copied from their templates as a build needs them, laid out
// from where the templates stand, and hidden (never destroyed) by a smaller build.
#include <gtest/gtest.h>

#include <string>

#include "framework/framework_components.h"
#include "framework/widgets/paged_grid.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

namespace {

// A slot's own component: what it points at inside its slot, and whether it has woken.
struct Probe : engine::Component {
  engine::Ref<engine::Object> label;
  int awake = 0;
  void Fields(engine::FieldVisitor& v) override { v.Field("label", label); }
  void Awake() override { ++awake; }
};

// A grid as a template file writes it: the strip the pages go into and the two templates.
engine::Json GridEntry(bool pageTemplate, int perPage, int columns) {
  engine::Json entry = engine::Json::parse(R"({
    "name": "Grid",
    "rect": { "size": [940, 300] },
    "components": [{ "type": "PagedGrid", "slotTemplate": "Grid/SlotTemplate", "content": "Grid/Strip",
                     "slotStep": [300, -250], "pageStep": [1080, 0] }],
    "children": [
      { "name": "Strip", "rect": { "size": [940, 300] } },
      { "name": "PageTemplate", "active": false, "rect": { "pos": [20, 0], "size": [940, 300] } },
      { "name": "SlotTemplate", "active": false, "rect": { "pos": [-300, -16], "size": [240, 240] },
        "components": [{ "type": "Probe", "label": "./Label" }],
        "children": [{ "name": "Label", "rect": { "size": [96, 80] } }] }
    ]
  })");
  engine::Json& grid = entry["components"][0];
  grid["slotsPerPage"] = perPage;
  grid["columns"] = columns;
  if (pageTemplate) grid["pageTemplate"] = "Grid/PageTemplate";
  return entry;
}

struct Grid {
  engine::Engine eng;
  PagedGrid* grid = nullptr;
  engine::Object* root = nullptr;

  explicit Grid(bool pageTemplate = true, int perPage = 3, int columns = 3) {
    RegisterFrameworkComponents(eng.registry());
    eng.registry().Register<Probe>("Probe");
    root = eng.world().Instantiate(GridEntry(pageTemplate, perPage, columns));
    grid = root->GetComponent<PagedGrid>();
    eng.Step(1.0f / 60);
  }
  int PagesShown() const {
    int n = 0;
    for (const auto& p : grid->Pages()) n += p->activeSelf();
    return n;
  }
  int SlotsShown() const {
    int n = 0;
    for (const auto& s : grid->Slots()) n += s->activeInHierarchy();
    return n;
  }
  engine::Object* Slot(std::size_t i) const { return grid->Slots().at(i).Get(); }
  bool Logged(const std::string& part) {
    for (const auto& e : eng.log().Entries())
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

TEST(PagedGrid, PagesForEveryStartedPageOfSlots) {
  struct Case {
    int slots, pages;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{7, 3}, Case{72, 24}}) {
    Grid g;
    SCOPED_TRACE(c.slots);
    g.grid->Build(c.slots);
    EXPECT_EQ(g.grid->PagesFor(c.slots), c.pages);
    EXPECT_EQ(g.grid->PageCount(), c.pages);
    EXPECT_EQ(g.PagesShown(), c.pages);
    EXPECT_EQ(g.grid->SlotCount(), c.slots);
    EXPECT_EQ(g.SlotsShown(), c.slots);
  }
}

TEST(PagedGrid, CopiesStartWhereTheirTemplatesStandAndStepOn) {
  Grid g(true, 4, 2);  // two rows of two on a page
  g.grid->Build(6);
  ASSERT_EQ(g.grid->Pages().size(), 2u);
  EXPECT_EQ(g.grid->Pages()[1]->transform().AnchoredPosition(), (engine::Vec2{20 + 1080, 0}));
  // Slot 3 is the second of the second row on page 0; slot 5 the second of the first row on page 1.
  EXPECT_EQ(g.Slot(0)->transform().AnchoredPosition(), (engine::Vec2{-300, -16}));
  EXPECT_EQ(g.Slot(3)->transform().AnchoredPosition(), (engine::Vec2{0, -266}));
  EXPECT_EQ(g.Slot(5)->transform().AnchoredPosition(), (engine::Vec2{0, -16}));
  EXPECT_EQ(g.Slot(5)->parent(), g.grid->Pages()[1].Get());
  // Named as a hand-made page would be, so paths read the same.
  EXPECT_EQ(g.eng.world().Find("Grid/Strip/Page1/Slot1"), g.Slot(5));
  EXPECT_FALSE(g.root->Find("SlotTemplate")->activeSelf()) << "the template itself stays hidden";

  // A layout changed at run time holds from the next build.
  g.grid->columns = 4;
  g.grid->Build(6);
  EXPECT_EQ(g.Slot(3)->transform().AnchoredPosition(), (engine::Vec2{600, -16}));
}

TEST(PagedGrid, ASlotsReferencesPointIntoItsOwnCopyAndItWakesWhenShown) {
  Grid g;
  g.grid->Build(2);
  auto probes = g.grid->SlotsOf<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(probes[i]->label.Get(), g.Slot(i)->Find("Label"));
    EXPECT_EQ(probes[i]->awake, 1);
  }
}

TEST(PagedGrid, ASmallerBuildHidesWhatIsLeftOverAndALargerOneShowsItAgain) {
  Grid g;
  g.grid->Build(7);
  engine::Object* first = g.Slot(0);
  engine::Object* last = g.Slot(6);
  g.grid->Build(2);
  EXPECT_EQ(g.grid->PageCount(), 1);
  EXPECT_EQ(g.PagesShown(), 1);
  EXPECT_EQ(g.SlotsShown(), 2);
  EXPECT_FALSE(g.Slot(2)->activeSelf()) << "a slot left on a shown page is hidden too";
  EXPECT_EQ(g.grid->Slots().size(), 7u) << "nothing destroyed, so a slot may rebuild from its own handler";
  g.eng.Step(1.0f / 60);
  EXPECT_EQ(g.Slot(0), first);

  g.grid->Build(7);
  EXPECT_EQ(g.PagesShown(), 3);
  EXPECT_EQ(g.SlotsShown(), 7);
  EXPECT_EQ(g.grid->Slots().size(), 7u) << "the same slots again, none made";
  EXPECT_EQ(g.Slot(6), last);
}

TEST(PagedGrid, AnEmptyListShowsNoPage) {
  Grid fresh;
  fresh.grid->Build(0);
  EXPECT_TRUE(fresh.grid->Pages().empty());
  EXPECT_TRUE(fresh.grid->Slots().empty());
  EXPECT_EQ(fresh.grid->PageCount(), 0);

  Grid used;
  used.grid->Build(4);
  used.grid->Build(0);
  EXPECT_EQ(used.PagesShown(), 0);
  EXPECT_EQ(used.SlotsShown(), 0);
  EXPECT_EQ(used.grid->SlotCount(), 0);
}

TEST(PagedGrid, WithoutAPageTemplateTheSlotsLieInTheContentAPageApart) {
  Grid g(false);
  g.grid->Build(4);
  EXPECT_EQ(g.grid->PageCount(), 2);
  EXPECT_TRUE(g.grid->Pages().empty());
  EXPECT_EQ(g.Slot(3)->parent(), g.root->Find("Strip"));
  EXPECT_EQ(g.Slot(3)->name, "Slot3");
  EXPECT_EQ(g.Slot(3)->transform().AnchoredPosition(), (engine::Vec2{-300 + 1080, -16}));

  Grid one(false, 0, 2);  // one long page, as a scrolled list is
  one.grid->Build(5);
  EXPECT_EQ(one.grid->PageCount(), 1);
  EXPECT_EQ(one.Slot(4)->transform().AnchoredPosition(), (engine::Vec2{-300, -16 - 2 * 250}));
}

TEST(PagedGrid, NoSlotTemplateWarnsAndShowsNothing) {
  Grid g;
  g.grid->slotTemplate = engine::Ref<engine::Object>();
  g.grid->Build(3);
  EXPECT_EQ(g.grid->SlotCount(), 0);
  EXPECT_EQ(g.grid->PageCount(), 0);
  EXPECT_TRUE(g.Logged("has no slot template"));
}
