// What the mail list shows of a mail as the server sends it: titles and texts arrive
// Base64-encoded from other players, attachments as a JSON array of items, times as seconds.
// Every step shows what can be shown of damaged data and never reads or writes past it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::mail {

// The most a decoded title or text keeps, in bytes.
inline constexpr std::size_t kDecodedLimit = 1023;

// The text the Base64 stands for, up to its first character outside the alphabet or its
// padding, cut to kDecodedLimit bytes and then back to the last whole UTF-8 character.
std::string decodedText(std::string_view base64);

// The end of the longest prefix of the text that does not stop inside a UTF-8 character.
std::size_t wholeCharacters(std::string_view text);

// "%d-%d-%d" of the day (year, month 1 to 12, day) the seconds fall on in UTC; the text is
// read as a number, anything else counts as 0.
std::string dateOf(std::string_view seconds);

// The attachment's items: the objects of its JSON array; none for anything else.
engine::Ref<engine::Array> attachmentItems(std::string_view attachment);

// The items' "itemInfoName" values joined with ",".
std::string namesOf(const engine::Array* items);

// "1" while the mail holds items to take, else "0": what the detail's take button shows by.
inline constexpr const char* kHasItems = "d_hasItems";

// Adds the keys the list shows: "d_title", "d_content", "d_addTime", kHasItems and, for a
// mail with an attachment, "items" and "itemsName".
void addShownKeys(engine::Dictionary& mail);

}  // namespace game::mail
