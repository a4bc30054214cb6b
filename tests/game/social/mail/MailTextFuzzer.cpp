// libFuzzer: any bytes as a mail's fields, cut at zero bytes into the title, the text, the
// time and the attachment, through what the mail list adds to show them: the decoded texts
// end on whole characters within their limit, and every item shown is an object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "game/social/mail/MailText.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

void checkDecoded(const std::string& text) {
    check(text.size() <= game::mail::kDecodedLimit);
    check(game::mail::wholeCharacters(text) == text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto silence = engine::setLogSink([](std::string_view) {});
    engine::AutoreleasePool pool;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[4];
    std::size_t at = 0;
    for (auto& part : parts) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        part = input.substr(std::min(at, input.size()), end - std::min(at, input.size()));
        at = end + 1;
    }
    auto mail = engine::Dictionary::create();
    mail->setText("title", std::string(parts[0]));
    mail->setText("content", std::string(parts[1]));
    mail->setText("addTime", std::string(parts[2]));
    mail->setText("attachment", std::string(parts[3]));
    game::mail::addShownKeys(*mail);

    checkDecoded(mail->text("d_title"));
    checkDecoded(mail->text("d_content"));
    check(!mail->text("d_addTime").empty());
    const engine::Array* items = mail->array("items");
    check(mail->text(game::mail::kHasItems) == (items && !items->empty() ? "1" : "0"));
    if (items)
        for (std::size_t i = 0; i < items->count(); ++i) check(items->dictAt(i) != nullptr);
    // A text cut anywhere still ends on a whole character.
    for (std::size_t cut = 0; cut <= parts[1].size() && cut < 8; ++cut)
        checkDecoded(game::mail::decodedText(parts[1].substr(0, parts[1].size() - cut)));
    return 0;
}
