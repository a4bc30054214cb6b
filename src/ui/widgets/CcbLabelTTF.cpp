/*
 * Turns page data into a label's text and colour. A reload with a dictionary takes one of two
 * paths: the value at a single key goes on to the string overload, which translates and formats
 * it, while several keys fill the format together. The single key wins when both are set. A value
 * that is missing ends as a single space, and the grade's colour is applied last.
 */
#include "ui/widgets/CcbLabelTTF.h"

#include <array>

#include "ui/config/DictionaryHelpers.h"
#include "ui/text/StripHtmlTags.h"
#include "ui/text/TextTemplate.h"

namespace ui {

namespace {

constexpr std::string_view kBlank = " ";
constexpr std::string_view kDefaultFont = "Helvetica";
constexpr float kDefaultSize = 20;

// The colours of the grades 1 to 7 ("appraise").
constexpr std::array<engine::Color3B, 7> kGradeColours{{
    {49, 185, 67},
    {23, 144, 196},
    {139, 85, 201},
    {195, 91, 132},
    {234, 116, 14},
    {179, 164, 14},
    {133, 132, 30},
}};

}  // namespace

engine::Ref<CcbLabelTTF> CcbLabelTTF::create() {
    return create(kBlank, kDefaultFont, kDefaultSize);
}

engine::Ref<CcbLabelTTF> CcbLabelTTF::create(std::string_view text, float size) {
    return create(text, kDefaultFont, size);
}

engine::Ref<CcbLabelTTF> CcbLabelTTF::create(std::string_view text, std::string_view font,
                                             float size, engine::Size dimensions,
                                             engine::TextAlign align) {
    auto label = engine::Ref<CcbLabelTTF>::adopt(new CcbLabelTTF());
    if (!label->init()) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setFontName(font);
    label->setFontSize(size);
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(align);
    label->setString(text);
    return label;
}

void CcbLabelTTF::setKey(std::string key) {
    ControlConfigure::setKey(std::move(key));
    setString(kBlank);
}

void CcbLabelTTF::setKeys(engine::Ref<engine::Array> keys) {
    ControlConfigure::setKeys(std::move(keys));
    setString(kBlank);
}

void CcbLabelTTF::reloadData(engine::Dictionary* data) {
    ControlConfigure::reloadData(data);
    // While the label is hidden the steps below are skipped, so they leave its former text and
    // colour alone.
    if (!isVisible()) return;
    if (!getKey().empty()) {
        reloadData(textForKeyPath(data, getKey()));
    } else if (getKeys()) {
        setString(filledFromKeys(data));
    }
    // This comes after the text is set, so with null data the blank replaces whatever the format
    // gave; it also guards the dereference below.
    if (!data) return setString(kBlank);
    if (colorScheme_ == CcbLabelColorScheme::grade) colourByGrade(*data);
}

// A place of the format left without a value blanks the whole label, rather than showing
// the format's words around nothing.
std::string CcbLabelTTF::filledFromKeys(engine::Dictionary* data) const {
    const TextTemplate filled = filledText(format_, getKeys(), dataScope(data), replaces_);
    if (filled.hasOpenPlaceholder()) return std::string(kBlank);
    std::string text = filled.text();
    // Stripping follows the filling, so it covers markup from the values too, and precedes the
    // empty check.
    if (removeHtmlTags_) stripHTMLTags(text);
    return text.empty() ? std::string(kBlank) : text;
}

void CcbLabelTTF::colourByGrade(const engine::Dictionary& data) {
    const int grade = data.intValue("appraise");
    // Grade 1 takes entry 0 and grade 7 entry 6; any other number leaves the colour as it was.
    if (grade >= 1 && grade <= static_cast<int>(kGradeColours.size()))
        setColor(kGradeColours[static_cast<std::size_t>(grade - 1)]);
}

void CcbLabelTTF::reloadData(const std::string& text) {
    if (text.empty()) return setString(kBlank);
    if (format_.empty()) return setString(text);
    std::string value = text;
    // If the table under this key maps "1" to "PG", the value "1" in the format "Role: &" shows
    // "Role: PG".
    if (const engine::Dictionary* table = replaces_ ? replaces_->dict(getKey()) : nullptr)
        value = table->text(value);
    setString(TextTemplate(format_).replaceNextFormat(value).text());
}

}  // namespace ui
