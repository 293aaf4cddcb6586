// The Windows-1252 set against Unicode: every byte has one character and comes back from it,
// and characters the set lacks have no byte.
#include "platform/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteComesBackFromItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t character = Windows1252Character(static_cast<unsigned char>(byte));
        EXPECT_EQ(Windows1252Byte(character), byte) << byte;
    }
    EXPECT_EQ(Windows1252Character(0x80), u'\u20AC');
    EXPECT_EQ(Windows1252Character(0x8D), u'\u008D');
    EXPECT_EQ(Windows1252Character(0x9F), u'\u0178');
    EXPECT_EQ(Windows1252Character(0xB0), u'\u00B0');
}

TEST(Windows1252, CharactersOutsideTheSetHaveNoByte) {
    for (const char32_t character : {U'\u0100', U'\u03A9', U'\u20AD', U'\U0001F319'}) {
        EXPECT_EQ(Windows1252Byte(character), std::nullopt) << static_cast<int>(character);
    }
}
