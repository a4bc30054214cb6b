// Gathers the request fields of a control's command (or of a page's own data command) from
// where the layout says they come from. Each "parameters" entry names a request field and a
// source; the first source that has a value gives it:
//   the control's own data (a key path), a named control (its text value, or its data),
//   a segment (the selected button's tag), the manager's information, the data of the
//   sub-page around the control, else the page's root data.
// "other parameters" then set literal values, replacing what the sources gave.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace ui {

class PanelPage;

class RequestParameters {
  public:
    struct Sources {
        const engine::Dictionary* parameters = nullptr;       // field -> source name
        const engine::Dictionary* otherParameters = nullptr;  // field -> literal
        const engine::Dictionary* data = nullptr;             // the control's own data
        engine::Node* control = nullptr;                      // null for the page's own command
    };

    explicit RequestParameters(PanelPage& page) : page_(page) {}

    // Null when there are neither parameters nor other parameters.
    engine::Ref<engine::Dictionary> gather(const Sources& sources);

  private:
    void fill(engine::Ref<engine::Dictionary>& result, const std::string& field,
              const std::string& source, const Sources& sources);
    bool fromNamedControl(engine::Ref<engine::Dictionary>& result, const std::string& field,
                          const std::string& source, const Sources& sources);
    bool fromSegment(engine::Dictionary& result, const std::string& field,
                     const std::string& source);
    bool fromSubPage(engine::Dictionary& result, const std::string& field,
                     const std::string& source, const Sources& sources);

    PanelPage& page_;
};

}  // namespace ui
