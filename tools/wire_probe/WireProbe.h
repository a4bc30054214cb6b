// Answers one probe line "CLASS HEX" (HEX is "-" for an empty body) with one line of
// JSON, so that the codec, the dictionary bridge and the dump of every class can be
// checked against captured frames over a pipe:
//
//   {"accepted":false}
//   {"accepted":true,"id":…,"length":…,"encoded":HEX|null,"dictionary":{…},"dump":"…",
//    "loaded":true|false,"reloaded":HEX|null}
//
// "encoded" is the decoded object encoded again with a capacity of 65500; "loaded" and
// "reloaded" are LoadDictionary's result and the encoding of a fresh object loaded from
// "dictionary". A line that names no class or holds no hexadecimal is answered as refused,
// with the reason on standard error.
#pragma once

#include <string>
#include <string_view>

std::string answerProbe(std::string_view line);
