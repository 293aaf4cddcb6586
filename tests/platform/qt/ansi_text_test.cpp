// Windows-1252 text at the desktop boundary: both directions, the 0x80-0x9F table, and the
// characters the set lacks.
#include "platform/qt/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(AnsiText, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Bytes 1 to 255 each become one UTF-16 unit, giving 255 units; converting back gives the same
    // bytes, 0x81 and 0x8D included.
    for (int byte = 1; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString unicode = AnsiToUnicode(all);
    ASSERT_EQ(unicode.size(), 255);
    EXPECT_EQ(UnicodeToAnsi(unicode), all);
}

struct ByteAndCharacter {
    unsigned char Byte;
    char16_t Character;
};

TEST(AnsiText, BytesMapByLatin1AndTheWindowsTable) {
    // In 0x80 to 0x9F the Windows table applies, as in 0x80 to U+20AC, while 0x81 and 0x8D keep
    // their own code. Bytes outside that range map as Latin-1.
    const ByteAndCharacter cases[] = {{0x41, u'A'},      {0x7F, u'\u007F'}, {0x80, u'\u20AC'},
                                      {0x81, u'\u0081'}, {0x85, u'\u2026'}, {0x8D, u'\u008D'},
                                      {0x92, u'\u2019'}, {0x93, u'\u201C'}, {0x96, u'\u2013'},
                                      {0x99, u'\u2122'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'},
                                      {0xB0, u'\u00B0'}, {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'}};
    for (const ByteAndCharacter& c : cases) {
        // A one-byte text with its NUL terminator.
        const char byte[] = {static_cast<char>(c.Byte), '\0'};
        EXPECT_EQ(AnsiToUnicode(byte), QString(QChar(c.Character))) << int{c.Byte};
    }
}

TEST(AnsiText, DegreeTextReadsAsTheDesktopShowsIt) {
    EXPECT_EQ(AnsiToUnicode("Alt: 12.5\xB0 \x96 \x80"), QString::fromUtf8("Alt: 12.5° – €"));
}

TEST(AnsiText, CharactersOutsideTheSetBecomeOneQuestionMarkEach) {
    // Greek omega, a CJK character, an emoji (two UTF-16 units) and a lone surrogate.
    QString text = QString::fromUtf8("a\u03A9b\u65E5c\U0001F319d");
    // QChar(0xD800) on its own is a lone high surrogate.
    text.append(QChar(0xD800));
    // The emoji's two units give one question mark, and so does the lone surrogate.
    EXPECT_EQ(UnicodeToAnsi(text), "a?b?c?d?");
}

TEST(AnsiText, NullAndEmptyTexts) {
    // The cast picks the const char* form; a null pointer gives an empty text.
    EXPECT_TRUE(AnsiToUnicode(static_cast<const char*>(nullptr)).isEmpty());
    EXPECT_EQ(UnicodeToAnsi(QString()), "");
}
