// voskari_sfx: writes the game's sound effects and loops as WAV files.
// Usage: voskari_sfx OUT_DIR NAME...   (voskari_sfx --list prints the known names)
#include <filesystem>
#include <iostream>
#include <string>

#include "sounds.h"
#include "wav_file.h"

namespace sfx {
// The table is built on the first call and lives until the program ends, so pointers to its
// entries stay valid. It holds only function pointers; no sound is rendered until its recipe is
// called.
const std::vector<sound_recipe>& all_sounds() {
  static const std::vector<sound_recipe> sounds = {
      {"jump", make_jump},
      {"land", make_land},
      {"slide", make_slide},
      {"dash", make_dash},
      {"click", make_click},
      {"hurt", make_hurt},
      {"revive", make_revive},
      {"gameover", make_gameover},
      {"pickup", make_pickup},
      {"energy", make_energy},
      {"crystal", make_crystal},
      {"ruby", make_ruby},
      {"bonus", make_bonus},
      {"spike_break", make_spike_break},
      {"swamp", make_swamp},
      {"music_menu", make_music_menu},
      {"music_run", make_music_run},
      {"avalanche", make_avalanche},
      {"cast", make_cast},
      {"fireball", make_fireball},
      {"explosion", make_explosion},
      {"enemy_hit", make_enemy_hit},
      {"enemy_die", make_enemy_die},
      {"shield", make_shield},
      {"coin", make_coin},
      {"spring", make_spring},
      {"music_arena", make_music_arena},
      {"music_dark", make_music_dark},
  };
  return sounds;
}
}  // namespace sfx

int main(int argc, char** argv) {
  using namespace sfx;
  // Tested before the argument count, which would otherwise reject a lone --list.
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const auto& s : all_sounds()) std::cout << s.name << '\n';
    return 0;
  }
  if (argc < 3) {
    std::cerr << "usage: voskari_sfx OUT_DIR NAME...  (or --list)\n";
    // Exit code 2 means a bad command line, including an unknown name; 1 means the directory or a
    // file could not be written.
    return 2;
  }
  std::filesystem::path out_dir = argv[1];
  std::error_code ec;
  // With an error code passed in, failure is reported below rather than thrown. A directory that
  // already exists is no error.
  std::filesystem::create_directories(out_dir, ec);
  if (ec) {
    std::cerr << "voskari_sfx: cannot create " << out_dir << ": " << ec.message() << '\n';
    return 1;
  }
  // Names are looked up one by one as they are rendered, so files written before an unknown name
  // stay: "OUT_DIR jump nosuch" leaves jump.wav and exits with 2.
  for (int i = 2; i < argc; ++i) {
    std::string name = argv[i];
    const sound_recipe* recipe = nullptr;
    for (const auto& s : all_sounds())
      if (s.name == name) recipe = &s;
    if (!recipe) {
      std::cerr << "voskari_sfx: unknown sound '" << name << "'; known sounds:";
      for (const auto& s : all_sounds()) std::cerr << ' ' << s.name;
      std::cerr << '\n';
      return 2;
    }
    std::string error;
    if (!write_wav((out_dir / (name + ".wav")).string(), recipe->make(), error)) {
      std::cerr << "voskari_sfx: " << error << '\n';
      return 1;
    }
  }
  return 0;
}
