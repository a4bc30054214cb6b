// The player's mail as the practice server keeps it: the mail of the data files, the
// league's group mail and what other players wrote him, with what he did to each (read,
// attachment taken, invitation answered, deleted) kept in the account's part;
// and the mail he wrote himself. Texts travel Base64-encoded; the data files date their
// mail in seconds before now.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Account.h"
#include "Exchange.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice::mail {

// The kinds of mail; the list asks for one of them, or 0 for all that came in.
inline constexpr int kAll = 0, kSystem = 1, kPrivate = 2, kNews = 3, kSent = 4;
// What the player did to a mail, as its part of the account keeps it.
using Done = std::set<int64_t> MailPart::*;
inline constexpr Done kRead = &MailPart::read, kTaken = &MailPart::taken,
                      kAnswered = &MailPart::answered, kDeleted = &MailPart::deleted;

using Mails = std::vector<engine::Ref<engine::Dictionary>>;

// Copies, newest first, as the player now stands with each; deleted ones left out.
Mails received(Exchange& e);
Mails sent(Exchange& e);
// The received or sent mail of that id, or null.
engine::Ref<engine::Dictionary> findMail(Exchange& e, int64_t mailId);

void mark(Exchange& e, Done what, int64_t mailId);
bool marked(const Exchange& e, Done what, int64_t mailId);

// A new mail of the kind, its texts encoded, stamped now with a fresh id.
engine::Ref<engine::Dictionary> compose(Exchange& e, int kind, const std::string& title,
                                        const std::string& content);
// Into the player's own mail: received, or sent when `sentBox`.
void deliver(Exchange& e, engine::Ref<engine::Dictionary> mail, bool sentBox);

std::string base64(std::string_view text);

}  // namespace practice::mail
