// The IBM PC character set (code page 437) and Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Unicode of a code; 0..31 give their graphic symbols (smileys, arrows), 127 the house.
char32_t cp437_to_unicode(uint8_t code);
// The code of a Unicode character, or -1 when the code page lacks it.
int unicode_to_cp437(char32_t u);
// UTF-8 of a code.
std::string cp437_to_utf8(uint8_t code);

}  // namespace platform
