/*
 * Builds the request in two passes: each parameters entry goes through fill, which tries the
 * sources in order, then the literals overwrite what was found. A helper that returns true ends
 * the search for its field, which doesn't mean that it wrote a value. The result travels by
 * reference because a named control can replace the whole dictionary.
 */
#include "ui/page/RequestParameters.h"

#include "engine/core/String.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SubPage.h"

namespace ui {

using engine::Dictionary;
using engine::Ref;

// An empty but present parameters dictionary gives an empty result, not null.
Ref<Dictionary> RequestParameters::gather(const Sources& sources) {
    Ref<Dictionary> result;
    if (sources.parameters) {
        result = Dictionary::create();
        for (const auto& entry : *sources.parameters) {
            const auto* source = dynamic_cast<const engine::String*>(entry.value.get());
            fill(result, entry.key.text, source ? source->text() : std::string(), sources);
        }
    }
    if (sources.otherParameters) {
        if (!result) result = Dictionary::create();
        for (const auto& entry : *sources.otherParameters)
            result->setText(entry.key.text, sources.otherParameters->text(entry.key.text));
    }
    return result;
}

// Needs a non-null result: gather creates it first, and fromNamedControl replaces it only with a
// dictionary it has checked.
void RequestParameters::fill(Ref<Dictionary>& result, const std::string& field,
                             const std::string& source, const Sources& sources) {
    if (const std::string& own = textForKeyPath(sources.data, source); !own.empty())
        return result->setText(field, own);
    if (fromNamedControl(result, field, source, sources)) return;
    if (fromSegment(*result, field, source)) return;
    const Dictionary* manager = ScreenHost::current().managerInfo();
    // An empty manager value counts as absent, so the search goes on to the sub-page and the root.
    if (manager && !manager->text(source).empty())
        return result->setText(field, manager->text(source));
    if (fromSubPage(*result, field, source, sources)) return;
    if (const std::string& root = textForKeyPath(page_.getRootDict(), source); !root.empty())
        result->setText(field, root);
}

// A named control gives its text value, even an empty one. Without one, a control whose data
// holds the field hands over its whole data: the fields gathered so far are dropped and the
// rest are written into that data. Lists pass their selected row this way.
bool RequestParameters::fromNamedControl(Ref<Dictionary>& result, const std::string& field,
                                         const std::string& source, const Sources& sources) {
    auto* named = configureOf(page_.findControlWithName(sources.control, source));
    if (!named) return false;
    if (const auto& value = named->getStringValue()) {
        result->setText(field, *value);
    } else if (Dictionary* data = named->getDictValue(); data && !data->text(field).empty()) {
        // Shares the control's dictionary rather than copying it, so later fields and literals are
        // written into the control's own data and remain there after the request.
        result = data;
    }
    // A control found without a usable value still ends the search, leaving the field unset.
    return true;
}

bool RequestParameters::fromSegment(Dictionary& result, const std::string& field,
                                    const std::string& source) {
    Dictionary* segments = page_.getSegmentsSelectionInfo();
    if (!segments || !segments->has(source)) return false;
    // The key alone claims the field; with no node under it, nothing is written and later sources
    // aren't tried.
    if (auto* button = segments->get<engine::Node>(source)) result.setInt(field, button->tag());
    return true;
}

bool RequestParameters::fromSubPage(Dictionary& result, const std::string& field,
                                    const std::string& source, const Sources& sources) {
    // Only the control's direct parent is looked at, and a page's own command has no control, so
    // it skips this source.
    auto* subPage = sources.control ? dynamic_cast<SubPage*>(sources.control->parent()) : nullptr;
    if (!subPage || !subPage->getDictValue()) return false;
    if (const std::string& value = textForKeyPath(subPage->getDictValue(), source); !value.empty())
        result.setText(field, value);
    // A sub-page that has data hides the page's root: a value missing here isn't looked up there.
    return true;
}

}  // namespace ui
