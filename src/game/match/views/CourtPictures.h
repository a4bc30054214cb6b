// Small helpers the court's views share: packaged pictures put on sprites by file name
// (through the texture cache, so a picture is read once), and the names of the court's
// pictures.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game::match {

namespace picture {
// "game_pic/S_touxiang/<icon>.png"
std::string portrait(std::string_view icon);
// The quality frame of grade 1 to 8.
std::string quality(int grade);
// A score digit: red for the left team, green for the right.
std::string digit(bool left, int value);
}  // namespace picture

// Shows the file on the sprite at its own size; false, and the sprite unchanged, when the
// sprite is null or the picture is missing.
bool showPicture(engine::Sprite* sprite, std::string_view file);
// Sets the label's text; nothing for a null label.
void showText(engine::Label* label, std::string_view text);

}  // namespace game::match
