// Feeds arbitrary bytes to the rich-text readers: the markup tokenizer, the escapes, the tag
// stripper, the character counter, the condition language and the text templates. The input
// is cut at zero bytes into markup, conditions, a template and key=value data.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Dictionary.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/CBaseHtmlParser.h"
#include "ui/text/Conditions.h"
#include "ui/text/LimitCharCount.h"
#include "ui/text/StripHtmlTags.h"
#include "ui/text/TextTemplate.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// Every view a callback receives must lie inside the markup.
class BoundsChecker : public CBaseHtmlParser {
  public:
    explicit BoundsChecker(std::string_view markup) : whole_(markup) {}
    void OnStartTag(SZ_STRING name, const Attributes& attributes) override {
        inside(name);
        for (const auto& [key, value] : attributes) inside(key), inside(value);
    }
    void OnEndTag(SZ_STRING name) override { inside(name); }
    void OnData(SZ_STRING text) override { check(!text.empty()), inside(text); }
    void OnComment(SZ_STRING text) override { inside(text); }

  private:
    void inside(SZ_STRING view) const {
        check(view.data() >= whole_.data() &&
              view.data() + view.size() <= whole_.data() + whole_.size());
    }
    std::string_view whole_;
};

// Whether the letters of the word stand in the text in its order, others between them.
bool inOrder(std::string_view text, std::string_view word) {
    std::size_t found = 0;
    for (const char c : text)
        if (found < word.size() && c == word[found]) ++found;
    return found == word.size();
}

void fuzzMarkup(std::string_view markup) {
    // An allocation of exactly the markup's size, so that a read past it is caught.
    auto exact = std::make_unique<char[]>(markup.size());
    std::copy(markup.begin(), markup.end(), exact.get());
    const std::string_view view(exact.get(), markup.size());
    BoundsChecker(view).Parse("", view);

    std::string text(markup);
    CBaseHtmlParser::AbsoluteURL2Relativity(text);
    check(text.find_first_of("<> ") == std::string::npos);
    CBaseHtmlParser::Relativity2AbsoluteURL(text);
    check(text == markup);

    text = markup;
    ui::stripHTMLTags(text);
    // Only an escaped "<" may come back, and it comes back as text. Escapes are read once
    // the tags are gone, so the escape's letters may stand apart in the markup, with tags
    // between them ("&lt<b>;"), but they stand in its order.
    check(text.size() <= markup.size());
    if (!inOrder(markup, "&lt;")) check(text.find('<') == std::string::npos);

    for (int limit = 0; limit < 6; ++limit) {
        std::size_t bytes = 0;
        const int count = ui::LimitCharCount(limit, markup, bytes);
        check(count <= limit && bytes <= markup.size());
        check(bytes == markup.size() ||
              (static_cast<unsigned char>(markup[bytes]) & 0xC0) != 0x80 || bytes == 0);
    }
}

engine::Ref<engine::Dictionary> dataFrom(const std::vector<std::string_view>& pairs) {
    auto data = engine::Dictionary::create();
    auto nested = engine::Dictionary::create();
    data->set("n", nested);
    for (const auto pair : pairs) {
        const auto equals = std::min(pair.find('='), pair.size());
        const std::string value(pair.substr(std::min(equals + 1, pair.size())));
        (pair.size() % 2 ? data : nested)->setText(pair.substr(0, equals), value);
    }
    return data;
}

void fuzzLanguages(std::string_view conditions, std::string_view format,
                   const engine::Dictionary* data) {
    const auto parsed = ui::logicConditionsFromConfigString(conditions);
    check(parsed.size() == ui::splitText(conditions, ",").size());
    ui::showOrEnableFromConditions(parsed, ui::DataScope{data, data, data});
    ui::showOrEnableFromConditions(parsed, format);

    auto names = engine::Array::create();
    std::size_t values = 0;
    for (const auto& [key, value] : *data) {
        names->addText(key.text);
        names->addText("n." + key.text);
        values += !ui::textForKeyPath(data, key.text).empty();
        values += !ui::textForKeyPath(data, "n." + key.text).empty();
    }
    const auto filled = ui::filledText(format, names, ui::DataScope{data});
    // Only the template's own marks are places, whatever the values hold.
    const auto places = static_cast<std::size_t>(std::ranges::count(format, '&'));
    check(filled.hasOpenPlaceholder() == (places > values));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::AutoreleasePool pool;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    auto parts = ui::splitText(input, std::string_view("\0", 1));
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    fuzzMarkup(parts[0]);
    const auto data = dataFrom({parts.begin() + 3, parts.end()});
    fuzzLanguages(parts[1], parts[2], data);
    return 0;
}
