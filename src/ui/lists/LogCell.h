// One line of a log list: the list's format filled from one element's values at the
// list's keys, without markup.
#pragma once

#include <string>

#include "engine/controls/TableViewCell.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"

namespace ui {

class LogCell : public engine::TableViewCell {
  public:
    static constexpr float kFontSize = 20;

    static engine::Ref<LogCell> create(std::string format, engine::Array* keys);
    using engine::TableViewCell::init;
    virtual bool init(std::string format, engine::Array* keys);

    // The label's text box is the row's size.
    void setContentSize(engine::Size size) override;
    const std::string& getFormat() const { return format_; }
    void setFormat(std::string format) { format_ = std::move(format); }
    engine::Label* getLabel() const { return label_; }
    void setLabel(engine::Label* label) { label_ = label; }

    // Shows one element; when its values cannot fill the format (a place left open, or no
    // element at all), the format itself.
    void setLog(engine::Dictionary* item);

  protected:
    LogCell() = default;

  private:
    std::string format_;
    engine::Ref<engine::Array> keys_;
    engine::Ref<engine::Label> label_;
};

}  // namespace ui
