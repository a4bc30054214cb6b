/*
 * Finds the text field whose configured name matches and fills it for the tests' forms, answering
 * false without a change when no such field is found.
 */
#include "game/compete/league/LeagueFixture.h"

#include "ui/widgets/TextField.h"

namespace league_test {

bool LeagueTest::typeInto(std::string_view field, const std::string& text) {
    auto* input = dynamic_cast<ui::TextField*>(findFirst([&](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return dynamic_cast<ui::TextField*>(node) && config && config->getName() == field;
    }));
    if (!input) return false;
    input->setText(text);
    return true;
}

}  // namespace league_test
