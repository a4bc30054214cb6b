/*
 * Supplies the table from which TableLoader builds the scroll view loader, so the behaviour lies
 * in the setters and the dispatch in the template.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr BuiltInAttribute kScrollViewAttributes[] = {
    {"direction", prop::direction, K::integer, "horizontal vertical both"},
    {"bounces", prop::bounces, K::check},
    {"clips", prop::clips, K::check},
    {"content-size", prop::scrollSize, K::size},
};

// A number beyond the three directions leaves the view as it is.
void setDirection(ScrollView& view, int direction) {
    // The range is checked before the cast, so 3 or -1 never becomes a ScrollDirection. The name
    // still counts as taken, and LayerLoader is not asked.
    if (direction >= 0 && direction <= 2)
        view.setDirection(static_cast<ScrollDirection>(direction));
}
}  // namespace

const LoaderTable<ScrollView> kScrollViewProperties{
    .attributes = kScrollViewAttributes,
    .sizes = {{prop::scrollSize, [](ScrollView& view, Size size) { view.setContainerSize(size); }}},
    .integers = {{prop::direction, setDirection}},
    .checks = {{prop::bounces, [](ScrollView& view, bool on) { view.setBounceable(on); }},
               {prop::clips, [](ScrollView& view, bool on) { view.setClippingToBounds(on); }}},
};

}  // namespace engine
