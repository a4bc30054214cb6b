#include "game/match/views/CourtPictures.h"

#include "engine/core/Format.h"
#include "engine/scene/Director.h"

namespace game::match {

namespace picture {

std::string portrait(std::string_view icon) {
    return "game_pic/S_touxiang/" + std::string(icon) + ".png";
}

std::string quality(int grade) {
    return engine::format("game_pic/tongyong/ty_player_colo0%d.png", grade);
}

std::string digit(bool left, int value) {
    return left ? engine::format("game_pic/zhandou/zd_num_red%d.png", value)
                : engine::format("game_pic/zhandou/zd_num_green%d.png", value);
}

}  // namespace picture

bool showPicture(engine::Sprite* sprite, std::string_view file) {
    if (!sprite) return false;
    engine::Texture* texture = engine::Director::instance().textureCache().addImage(file);
    if (!texture) return false;
    sprite->setDisplayTexture(texture);
    return true;
}

// A label measures its text whenever it is set, so the same text is not set again.
void showText(engine::Label* label, std::string_view text) {
    if (label && label->string() != text) label->setString(text);
}

}  // namespace game::match
