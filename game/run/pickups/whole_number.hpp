#pragma once
// Read-outs of the run counters: numbers shown with no decimals, rounded to the nearest whole
// number (halves away from zero), so 49.9 m reads "50 m". Never "-0"; a value that is not a
// number reads "0".
#include <string>
#include <string_view>

namespace eng {
class Text;
}

namespace game {

std::string whole_number(float v, std::string_view suffix = {});

// Sets the text to the number and suffix; leaves it alone when it already reads so (the counters
// refresh every frame). No text: nothing to do.
void show_whole_number(eng::Text* text, float v, std::string_view suffix = {});

}  // namespace game
