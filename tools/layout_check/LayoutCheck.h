// The compiler of the layouts: reads one packaged layout as the game does and reports, as
// "file:line: what" or "file: what", everything that would make its screen misbehave
// quietly. The reader's own complaints (an unknown class, style, prefix or property, a
// value that is not of its kind, a handler or member that nobody takes, a missing
// picture); a member that the root's class expects and the file never fills; a picture or
// cell layout that a list, grid, card or bar names and that is not packaged; a selector of
// a cell that the page showing it cannot resolve; a command that is no request, a
// parameter that is no field of it and a required message that never arrives. Then it
// shows the layout on the running scene and reloads it with no data, an empty dictionary
// and data of the wrong kinds, frames running and drawn, which must not crash (the check
// runs under the address sanitizer).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/scene/Node.h"

namespace ui {
class ControlConfigure;
class PanelPage;
}  // namespace ui

namespace layout_check {

class LayoutCheck {
  public:
    // The layout by its resource name ("ui/Resources/ccbi/arena.xml").
    void check(const std::string& layout);
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    engine::Ref<engine::Node> read(const std::string& layout, bool report);
    void checkMembers(engine::Node* root, const std::vector<std::string>& taken);
    void checkPage(ui::PanelPage& page);
    void checkCommand(int command, const engine::Dictionary* parameters,
                      const engine::Dictionary* otherParameters, const std::string& who);
    void checkFields(int command, const std::vector<std::string>& names, const std::string& who);
    void checkControls(engine::Node* root, ui::PanelPage* page);
    void checkPictures(engine::Node* node);
    void checkCell(const std::string& cell, ui::PanelPage* page, const std::string& who);
    void reloadWithWrongData(engine::Node* root);
    void problem(std::string text);

    std::string file_;
    std::vector<std::string> problems_;
};

}  // namespace layout_check
