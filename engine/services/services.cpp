/*
 * Makes each platform service when it is first asked for and keeps it in the engine's Services.
 * The accessors look at the slot first, so an object put there earlier is used as it stands.
 * Asking for the ad provider also settles the ad settings, which it takes as a copy: a later
 * change to one does not reach the other.
 */
#include "engine/services/services.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/screen_capture.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/ui_painter.hpp"

namespace eng {

// Defined here, where the held types are complete, as unique_ptr needs in order to delete them.
Services::Services() = default;
Services::~Services() = default;

namespace {
// content/settings/ads.json, then VOSKARI_ADS=always|never|simulated over its availability.
AdSettings ad_settings_of(Engine& engine) {
  AdSettings s;
  const std::string file = "settings/ads.json";
  if (std::filesystem::exists(engine.content().path(file)))
    s = read_ad_settings(*engine.content().json_file(file), file);
  // An empty variable counts as unset, and an unknown name leaves the availability as it was.
  if (const char* env = std::getenv("VOSKARI_ADS"); env && *env) {
    if (!ad_availability_from_name(env, s.availability))
      std::cerr << "voskari: VOSKARI_ADS='" << env << "' is not always, never or simulated; it is ignored\n";
  }
  return s;
}
}  // namespace

Services& services(Engine& engine) { return engine.services(); }

const AdSettings& ad_settings(Engine& engine) {
  Services& s = services(engine);
  // If reading throws, the slot stays empty and the next call reads the file again.
  if (!s.ad_settings) s.ad_settings = std::make_unique<AdSettings>(ad_settings_of(engine));
  return *s.ad_settings;
}

AdProvider& ad_provider(Engine& engine) {
  Services& s = services(engine);
  if (!s.ads) s.ads = std::make_unique<SimulatedAdProvider>(engine, ad_settings(engine));
  return *s.ads;
}

ShareSheet& share_sheet(Engine& engine) {
  Services& s = services(engine);
  if (!s.share) s.share = std::make_unique<DesktopShareSheet>(engine);
  return *s.share;
}

ScreenCapture& screen_capture(Engine& engine) {
  Services& s = services(engine);
  if (!s.capture) {
    auto c = std::make_unique<OffscreenScreenCapture>(engine);
    // The picture as the player sees it: the world and the UI over it.
    Engine* e = &engine;
    c->draw_ui = [e](SDL_Renderer* r, Atlas& atlas) {
      // The scene is looked up at each capture, since the engine may have replaced it by then.
      if (Scene* scene = e->scene()) draw_ui(r, atlas, *scene, e->ui().screen_width(), e->ui().screen_height());
    };
    c->renderer_gone = [](SDL_Renderer* r) { release_ui_painter(r); };
    s.capture = std::move(c);
  }
  return *s.capture;
}

}  // namespace eng
