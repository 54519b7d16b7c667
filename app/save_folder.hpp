#pragma once
// Where the player's save store lives when --save-dir does not say.
#include <filesystem>
#include <string>

namespace voskari {

// The XDG rule for the save folder: $XDG_DATA_HOME/Voskari/Voskari when that variable is set,
// non-empty and absolute, else $HOME/.local/share/Voskari/Voskari (the folder SDL_GetPrefPath
// gave before, so saves made then are found). Empty when neither gives an absolute folder.
// The arguments are the variables' values, null when unset.
std::filesystem::path xdg_save_folder(const char* xdg_data_home, const char* home);

// The player's save folder, made if missing (owner-only, as SDL made it). Empty with `why` set
// when there is none.
std::filesystem::path user_save_folder(std::string& why);

}  // namespace voskari
