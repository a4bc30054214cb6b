// The text label of layouts: the engine's label joined with the control configuration. It
// shows the value at its key, poured into its format and translated through its replace
// map, or fills its format from several keys; it can strip markup and take the colour of a
// grade. The countdown label builds on it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/scene/Label.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

enum class CcbLabelColorScheme { none = 0, grade = 1 };

class CcbLabelTTF : public engine::Label, public ControlConfigure {
  public:
    // " " in "Helvetica" at 20.
    static engine::Ref<CcbLabelTTF> create();
    static engine::Ref<CcbLabelTTF> create(std::string_view text, float size);
    static engine::Ref<CcbLabelTTF> create(std::string_view text, std::string_view font, float size,
                                           engine::Size dimensions = {},
                                           engine::TextAlign align = engine::TextAlign::Left);

    // Both blank the label until its data comes.
    void setKey(std::string key) override;
    void setKeys(engine::Ref<engine::Array> keys) override;
    // The first "&" takes the value, the first "^" becomes a line break.
    const std::string& getFormat() const { return format_; }
    void setFormat(std::string format) { format_ = std::move(format); }
    // Key name -> {value -> shown text}.
    engine::Dictionary* getReplaces() const { return replaces_; }
    void setReplaces(engine::Ref<engine::Dictionary> map) { replaces_ = std::move(map); }
    CcbLabelColorScheme getColorScheme() const { return colorScheme_; }
    void setColorScheme(CcbLabelColorScheme scheme) { colorScheme_ = scheme; }
    bool getRemoveHtmlTags() const { return removeHtmlTags_; }
    void setRemoveHtmlTags(bool remove) { removeHtmlTags_ = remove; }

    // Missing data shows " ".
    void reloadData(engine::Dictionary* data) override;
    void reloadData(const std::string& text) override;

  protected:
    CcbLabelTTF() = default;

  private:
    std::string filledFromKeys(engine::Dictionary* data) const;
    void colourByGrade(const engine::Dictionary& data);

    std::string format_;
    engine::Ref<engine::Dictionary> replaces_;
    CcbLabelColorScheme colorScheme_ = CcbLabelColorScheme::none;
    bool removeHtmlTags_ = false;
};

}  // namespace ui
