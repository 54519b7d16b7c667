// Every gap between two ground blocks of a section is a fall that ends the run, and must look like
// one: a Chasm drawn over the whole gap from the lower ground's top down past the foot of any view,
// and a ChasmEdge wall at each end (the right one mirrored). A swamp fills its own gap instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool near(double a, double b) { return std::abs(a - b) < 1e-3; }

bool flipped(const json& o) {
  for (const json& p : o.value("properties", json::array()))
    if (p["name"] == "SpriteRenderer.flip_x") return p["value"] == true;
  return false;
}

TEST(GapArt, EveryGapInTheGroundIsDrawnAsADrop) {
  int gaps = 0;
  for (const auto& e : fs::directory_iterator(fs::path(VOSKARI_CONTENT_DIR) / "sections")) {
    if (e.path().extension() != ".tmj") continue;
    SCOPED_TRACE(e.path().filename().string());
    std::ifstream in(e.path());
    const json map = json::parse(in);
    std::vector<json> objects;
    for (const json& layer : map["layers"])
      for (const json& o : layer.value("objects", json::array())) objects.push_back(o);
    auto of_type = [&](const char* type) {
      std::vector<json> out;
      for (const json& o : objects)
        if (o["type"] == type) out.push_back(o);
      return out;
    };
    std::vector<json> ground = of_type("Ground");
    std::sort(ground.begin(), ground.end(), [](const json& a, const json& b) { return a["x"] < b["x"]; });
    double reach = 0;  // how far the ground so far goes
    for (size_t i = 0; i < ground.size(); ++i) {
      const double x = ground[i]["x"], end = x + ground[i]["width"].get<double>();
      if (i > 0 && x > reach + 1e-3) {
        const json& left = *std::find_if(ground.begin(), ground.end(), [&](const json& g) {
          return near(g["x"].get<double>() + g["width"].get<double>(), reach);
        });
        const json& right = ground[i];
        SCOPED_TRACE("the gap from " + std::to_string(reach) + " to " + std::to_string(x));
        ++gaps;
        const auto swamps = of_type("Swamp");
        if (std::any_of(swamps.begin(), swamps.end(), [&](const json& s) { return s["x"] > reach && s["x"] < x; }))
          continue;
        const double top = std::max(left["y"].get<double>(), right["y"].get<double>());  // y down
        const auto chasms = of_type("Chasm");
        EXPECT_TRUE(std::any_of(chasms.begin(), chasms.end(), [&](const json& c) {
          return near(c["x"], reach) && near(c["width"], x - reach) && near(c["y"], top) && c["height"] >= 300;
        })) << "no Chasm over it";
        const auto edges = of_type("ChasmEdge");
        EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [&](const json& c) {
          return near(c["x"], reach) && near(c["y"], left["y"]) && !flipped(c);
        })) << "no wall at its left end";
        EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [&](const json& c) {
          return near(c["x"], x) && near(c["y"], right["y"]) && flipped(c);
        })) << "no mirrored wall at its right end";
      }
      reach = std::max(reach, end);
    }
  }
  EXPECT_GE(gaps, 20) << "the course has its gaps";
}

}  // namespace
