// Families in a field table: N fields over the elements of an array member (named from a pattern or
// a name table) and N operations calling one member with each index. They load, dump, copy and
// refuse bad values like single fields, in the order they were declared.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/runtime/runtime.hpp"

namespace {

// Each array member has another shape, so the table below must reach a plain element, a member of
// a struct element and an element of a nested array.
class Grid : public eng::Component {
  ENG_COMPONENT(Grid)
 public:
  struct Cell {
    int count = 0;
    eng::Ref<eng::GameObject> marker;
  };
  float before = 0;
  std::array<float, 3> weight{};
  std::array<Cell, 2> cells;
  std::array<std::array<int, 2>, 2> table{};
  std::vector<int> calls;
  void hit(int i) { calls.push_back(i); }
  // Packs both arguments into one number, so the journal of calls shows their order too: row 1 and
  // index 2 give 12, swapped they would give 21.
  bool pick(int row, int i) {
    calls.push_back(row * 10 + i);
    return true;
  }
};

// The trailing underscore shows that a name from the table goes into the pattern unchanged, as in
// South_Count.
constexpr std::array<std::string_view, 2> cell_names{"North", "South_"};

ENG_DESCRIBE(Grid) {
  using G = Grid;
  // Numbers in patterned names start at 1 while elements start at 0: weight2 is weight[1]. The
  // accessor for t{} receives the zero-based index, so t3 arrives as 2 and gives table[2 / 2][2 %
  // 2], that is table[1][0].
  c.field("before", &G::before)
      .field_each("weight{}", &G::weight, eng::Range{0, 10})
      .field_each({"{}Count", cell_names}, &G::cells, &G::Cell::count)
      .field_at("FirstMarker", &G::cells, 0, &G::Cell::marker)
      .field_each("t{}", 4, [](G& g, size_t i) -> auto& { return g.table[i / 2][i % 2]; })
      .op_each("hit{}", 3, &G::hit)
      .op_each({"Hit{}Zero", cell_names}, 2, &G::hit, 0)
      .op_at("pick12", &G::pick, 1, 2);
}

std::vector<std::string> field_names(const eng::ClassInfo& info) {
  std::vector<std::string> v;
  for (const auto& f : info.fields) v.push_back(f.name);
  return v;
}

}  // namespace

TEST(FieldFamilies, NamesComeFromThePatternOrTheTableInDeclaredOrder) {
  const eng::ClassInfo& info = Grid::static_info();
  EXPECT_EQ(field_names(info), (std::vector<std::string>{"before", "weight1", "weight2", "weight3", "NorthCount",
                                                         "South_Count", "FirstMarker", "t1", "t2", "t3", "t4"}));
  std::vector<std::string> ops;
  for (const auto& o : info.operations) ops.push_back(o.name);
  EXPECT_EQ(ops, (std::vector<std::string>{"hit1", "hit2", "hit3", "HitNorthZero", "HitSouth_Zero", "pick12"}));
  for (const auto& f : info.fields) EXPECT_TRUE(f.load && f.dump && f.copy) << f.name;
}

TEST(FieldFamilies, EachFieldReachesItsOwnElement) {
  eng::Runtime engine(eng::EngineOptions{"", "", 1, false});
  engine.classes().add<Grid>();
  engine.set_scene(std::make_unique<eng::Scene>(engine, "Test"));
  eng::GameObject& o = engine.scene()->create_object("G");
  Grid& g = o.add_component<Grid>();
  const eng::ClassInfo& info = Grid::static_info();
  eng::LoadContext ctx;
  // FirstMarker is loaded from an object's name, so the context needs the scene in which to look
  // up "G".
  ctx.scene = engine.scene();
  ctx.file = "test";
  auto load = [&](const char* field, const nlohmann::json& v) { info.field(field)->load(g, v, ctx); };
  auto dump = [&](const char* field) {
    nlohmann::json out;
    info.field(field)->dump(g, out);
    return out;
  };

  load("weight2", 4.5);
  load("South_Count", 7);
  load("FirstMarker", "G");
  load("t3", 9);
  EXPECT_EQ(g.weight, (std::array<float, 3>{0, 4.5f, 0}));
  EXPECT_EQ(g.cells[1].count, 7);
  EXPECT_EQ(g.cells[0].count, 0);
  EXPECT_EQ(g.cells[0].marker.get(), &o);
  EXPECT_EQ(g.table[1][0], 9);
  // 4.5 has an exact float value, so the dumped number can be compared for equality.
  EXPECT_EQ(dump("weight2"), 4.5);
  EXPECT_EQ(dump("t3"), 9);
  EXPECT_EQ(dump("FirstMarker"), "G");

  // A family keeps its range, and a refused value leaves the element as it was.
  EXPECT_THROW(load("weight3", 11), eng::DataError);
  EXPECT_EQ(g.weight[2], 0);

  // A copy takes every element.
  eng::GameObject& o2 = engine.scene()->create_object("H");
  Grid& h = o2.add_component<Grid>();
  // Copies through the field table alone: a family that missed an element would leave its default
  // of 0 in h.
  for (const auto& f : info.fields) f.copy(h, g, eng::CloneMap{});
  EXPECT_EQ(h.weight, g.weight);
  EXPECT_EQ(h.cells[1].count, 7);
  EXPECT_EQ(h.table, g.table);

  // hit2 passes 2, as the family's indices start at 1 by default. The trailing 0 in the Hit{}Zero
  // family starts it at 0, so its second name passes 1. pick12 passes the fixed pair 1 and 2.
  for (const char* op : {"hit2", "HitSouth_Zero", "pick12"}) info.operation(op)->call(g);
  EXPECT_EQ(g.calls, (std::vector<int>{2, 1, 12}));
}

TEST(FieldFamilies, ATableShorterThanItsFamilyOrAPatternWithoutAPlaceIsRefused) {
  // A separate, empty ClassInfo takes these declarations, so Grid's own table is not touched.
  eng::ClassInfo info;
  eng::ClassBuilder<Grid> c(info);
  // Two names cannot cover the three elements of weight. The mistakes here are caught while the
  // table is declared, before any data is loaded.
  EXPECT_THROW(c.field_each({"{}", std::vector<std::string_view>{"a", "b"}}, &Grid::weight), std::logic_error);
  EXPECT_THROW(c.field_each("weight", &Grid::weight), std::logic_error) << "three fields of one name";
  // The index equals the array's size, one past the last valid element, 2.
  EXPECT_THROW(c.field_at("w", &Grid::weight, 3), std::logic_error);
}
