/*
 * Turns one element at a time into the plain text of a single label, which init creates and setLog
 * rewrites whenever the row is used again.
 */
#include "ui/lists/LogCell.h"

#include "ui/page/ScreenHost.h"
#include "ui/text/StripHtmlTags.h"
#include "ui/text/TextTemplate.h"

namespace ui {

engine::Ref<LogCell> LogCell::create(std::string format, engine::Array* keys) {
    auto cell = engine::Ref<LogCell>::adopt(new LogCell());
    return cell->init(std::move(format), keys) ? cell : nullptr;
}

bool LogCell::init(std::string format, engine::Array* keys) {
    if (!engine::TableViewCell::init()) return false;
    format_ = std::move(format);
    keys_ = keys;
    label_ = engine::Label::create(" ", "Helvetica", kFontSize);
    if (!label_) return false;
    label_->setAnchorPoint({0, 0});
    addChild(label_);
    return true;
}

void LogCell::setContentSize(engine::Size size) {
    engine::TableViewCell::setContentSize(size);
    // The base class can set a size before init has made the label.
    if (label_) label_->setDimensions(size);
}

// Only a failed filling shows the format: a short line ("进球" for "&") is still the line.
void LogCell::setLog(engine::Dictionary* item) {
    if (!label_) return;
    if (!item) return label_->setString(format_);
    const DataScope scope{item, ScreenHost::current().managerInfo(), nullptr};
    const TextTemplate filled = filledText(format_, keys_, scope);
    // The format goes out as it stands here, markup included; only a filled line is stripped.
    if (filled.hasOpenPlaceholder()) return label_->setString(format_);
    std::string text = filled.text();
    // Stripping comes after the filling, so tags inside the element's values go as well as those
    // in the format.
    label_->setString(stripHTMLTags(text));
}

}  // namespace ui
