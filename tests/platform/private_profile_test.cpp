/*
 * Tests the profile functions against real files in a fresh temporary directory. Reads match
 * section and key names without regard to case, trim outer blanks and take the first of duplicate
 * keys. They pass bytes through and fall back to the default. Writes keep every other line, the
 * file's line ending, permission bits and symbolic links. They refuse what could not be read back
 * and leave no temporary. The PrivateProfile fixture gives each test its own folder and
 * TIDEWELL.INI path, and ProfileBatch builds on it to check that a batch leaves the bytes one
 * write per key leaves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/private_profile.h"
#include "platform/random_bytes.h"
#include "platform/temporary_directory.h"

using namespace std::string_literals;

namespace {

class PrivateProfile : public testing::Test {
  protected:
    std::string ReadString(const char* section, const char* key, const char* fallback = "none",
                           int size = 80) {
        // Filled with '#' so bytes the call does not write stay visible; the text read back runs
        // to the first NUL.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
        const int copied =
            GetPrivateProfileString(section, key, fallback, buffer.data(), size, Path.c_str());
        // The returned count must be the copied text's length, not counting the terminator.
        EXPECT_EQ(copied, static_cast<int>(std::strlen(buffer.data())));
        return buffer.data();
    }

    // Nonzero on success and zero on refusal, as the tests check.
    int Write(const char* section, const char* key, const char* value) {
        return WritePrivateProfileString(section, key, value, Path.c_str());
    }

    // Left unsorted: callers compare the result with at most one name or check only emptiness or
    // size.
    std::vector<std::string> DirectoryEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Directory.Path)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TemporaryDirectory Directory;
    // Declared after Directory, so Directory is built first and its file name can be taken here.
    std::string Path = Directory.File("TIDEWELL.INI");
};

TEST_F(PrivateProfile, IntegerTakesTheLeadingSignedDecimalNumber) {
    struct Case {
        const char* Value;
        int Expected;
    };
    // Leading blanks and a sign are accepted, and digits are read up to the first non-digit.
    // Hexadecimal is not read, and out-of-range values clamp to INT_MAX or INT_MIN. A present key
    // without a number gives 0, not the default 77.
    const Case cases[] = {{"-12", -12},
                          {"  42abc", 42},
                          {"+7", 7},
                          {"12.7", 12},
                          {"abc", 0},
                          {"", 0},
                          {"- 5", 0},
                          {"0x1F", 0},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN}};
    for (const Case& c : cases) {
        WriteFileBytes(Path, std::string("[Tidewell]\r\nValue=") + c.Value + "\r\n");
        EXPECT_EQ(GetPrivateProfileInt("Tidewell", "Value", 77, Path.c_str()), c.Expected)
            << c.Value;
    }
}

TEST_F(PrivateProfile, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "Value", 77, Path.c_str()), 77);
    EXPECT_EQ(ReadString("Tidewell", "Value", "fallback"), "fallback");
    // A null default reads as an empty string.
    EXPECT_EQ(ReadString("Tidewell", "Value", nullptr), "");

    // Value=1 lies before any header and [Other] holds the other Value, so neither belongs to
    // Tidewell; Near does belong, but is another key.
    WriteFileBytes(Path, "Value=1\r\n[Other]\r\nValue=2\r\n[Tidewell]\r\nNear=3\r\n");
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "Value", 77, Path.c_str()), 77);
    EXPECT_EQ(GetPrivateProfileInt("Missing", "Value", 77, Path.c_str()), 77);
    EXPECT_EQ(ReadString("Tidewell", "Value", "fallback"), "fallback");
}

TEST_F(PrivateProfile, NamesMatchWithoutCaseAndBlanksAreTrimmed) {
    // A comment line, LF endings, blanks inside the brackets and around names and values, and a
    // tab at a value's end.
    WriteFileBytes(Path, "; comment\n[ tideWELL ]\n  Place Name  =  Ithaca, NY \t\n"
                         "NUMBER = -3 \nEmpty=\n");
    // The blank inside the key name is kept; only the outer blanks go.
    EXPECT_EQ(ReadString("Tidewell", "place name"), "Ithaca, NY");
    EXPECT_EQ(ReadString("TIDEWELL", "PLACE NAME"), "Ithaca, NY");
    EXPECT_EQ(GetPrivateProfileInt("tidewell", "Number", 77, Path.c_str()), -3);
    // A present but empty value gives an empty string, not the fallback.
    EXPECT_EQ(ReadString("Tidewell", "Empty"), "");
}

TEST_F(PrivateProfile, StringIsCutToTheBufferLessOne) {
    WriteFileBytes(Path, "[Tidewell]\nText=Hello World\n");
    // Size 6 holds 5 characters and the terminator: Hello.
    EXPECT_EQ(ReadString("Tidewell", "Text", "", 6), "Hello");
    EXPECT_EQ(ReadString("Tidewell", "Text", "", 1), "");
    // The default is cut the same way: 7 gives the 6 characters of a long.
    EXPECT_EQ(ReadString("Tidewell", "Missing", "a long default", 7), "a long");

    char untouched = '#';
    // With size 0 nothing is written, not even a terminator, and 0 is returned.
    EXPECT_EQ(GetPrivateProfileString("Tidewell", "Text", "", &untouched, 0, Path.c_str()), 0);
    EXPECT_EQ(untouched, '#');
}

TEST_F(PrivateProfile, FirstOfDuplicateKeysCountsAndBytesPassUnchanged) {
    // KEY is the same key as Key in another case; bytes above 0x7F and the inner space come back
    // as they are.
    WriteFileBytes(Path, "[Tidewell]\r\nKey=first\r\nKEY=second\r\nDegree=42\xB0 \x80\xFF\r\n");
    EXPECT_EQ(ReadString("Tidewell", "key"), "first");
    EXPECT_EQ(ReadString("Tidewell", "Degree"), "42\xB0 \x80\xFF");
}

TEST_F(PrivateProfile, WriteCreatesTheFileWithCrlfAndKeepsKeysInOrder) {
    ASSERT_NE(Write("Tidewell", "First", "1"), 0);
    ASSERT_NE(Write("Tidewell", "Second", "two words"), 0);
    ASSERT_NE(Write("Tidewell", "first", "-5"), 0);
    // The third write replaced the First line in its place, taking the key's spelling from that
    // write; a newly made file uses CRLF.
    EXPECT_EQ(ReadFileBytes(Path), "[Tidewell]\r\nfirst=-5\r\nSecond=two words\r\n");
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"TIDEWELL.INI"});
}

TEST_F(PrivateProfile, WriteKeepsEveryOtherLineAndTheFileLineEnding) {
    struct Case {
        const char* Name;
        std::string Before;
        const char* Section;
        const char* Key;
        const char* Value;
        std::string After;
    };
    const Case cases[] = {
        {"replace in place", "; mine\n[Other]\nKey=x\n\n[Tidewell]\n; note\nKey=old\nMore=1\n",
         "Tidewell", "KEY", "new",
         "; mine\n[Other]\nKey=x\n\n[Tidewell]\n; note\nKEY=new\nMore=1\n"},
        {"append after the section's last line", "[Tidewell]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n",
         "tidewell", "C", "3", "[Tidewell]\r\nA=1\r\nC=3\r\n\r\n[Other]\r\nB=2\r\n"},
        {"first of duplicates", "[S]\nK=1\nK=2\n", "S", "K", "9", "[S]\nK=9\nK=2\n"},
        {"no final line break", "[S]\nA=1", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        {"header ends the file", "[S]", "S", "B", "2", "[S]\r\nB=2\r\n"},
        {"new section at the end", "[Other]\nB=2\n", "Tidewell", "A", "1",
         "[Other]\nB=2\n\n[Tidewell]\nA=1\n"},
        {"empty file", "", "Tidewell", "A", "1", "[Tidewell]\r\nA=1\r\n"},
        {"the first line's ending counts", "; first\n[S]\r\nA=1\r\n", "S", "B", "2",
         "; first\n[S]\r\nA=1\r\nB=2\n"},
    };
    // A replacement keeps the line's place and takes the key's new spelling. A new key goes after
    // the section's last nonblank line, before the blank line ahead of the next header. A missing
    // final break is added in the file's ending, and a file without any line break gets CRLF. A
    // new section goes at the end after a blank line. The ending comes from the first line, so a
    // first line ending in LF makes B=2 end in LF inside a CRLF section.
    for (const Case& c : cases) {
        WriteFileBytes(Path, c.Before);
        EXPECT_NE(Write(c.Section, c.Key, c.Value), 0) << c.Name;
        EXPECT_EQ(ReadFileBytes(Path), c.After) << c.Name;
    }
}

TEST_F(PrivateProfile, WriteKeepsPermissionBitsAndSymbolicLinks) {
    const std::string target = Directory.File("real.ini");
    WriteFileBytes(target, "[Tidewell]\nA=1\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    // Path becomes a symbolic link to real.ini, so the write has to go through it.
    ASSERT_EQ(symlink(target.c_str(), Path.c_str()), 0);

    ASSERT_NE(Write("Tidewell", "A", "2"), 0);
    struct stat status {};
    ASSERT_EQ(lstat(Path.c_str(), &status), 0);
    // The link is still a link, not a plain file put in its place.
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFileBytes(target), "[Tidewell]\nA=2\n");
}

TEST_F(PrivateProfile, ReadOnlyFileFailsTheWriteAndStaysUntouched) {
    const std::string before = "[Tidewell]\r\nA=1\r\n";
    WriteFileBytes(Path, before);
    ASSERT_EQ(chmod(Path.c_str(), 0444), 0);
    // Both a replacement and an addition are refused on a read-only file.
    EXPECT_EQ(Write("Tidewell", "A", "2"), 0);
    EXPECT_EQ(Write("Tidewell", "B", "2"), 0);
    EXPECT_EQ(ReadFileBytes(Path), before);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"TIDEWELL.INI"});
}

TEST_F(PrivateProfile, WritesThatCouldNotReadBackFailAndChangeNothing) {
    const std::string before = "[Tidewell]\nA=1\n";
    WriteFileBytes(Path, before);
    struct Case {
        const char* Section;
        const char* Key;
        const char* Value;
    };
    // Each could not be read back as given: a CR or LF would split the line, ']' would close the
    // header early and '=' would end the key. Outer blanks would be trimmed away on reading, and a
    // key starting with '[' would look like a header. An empty or blank key and any null pointer
    // are refused as well.
    const Case cases[] = {
        {"Tidewell", "A", "two\nlines"}, {"Tidewell", "A", "cr\r"},  {"Tide]well", "A", "1"},
        {"Tide\nwell", "A", "1"},        {"Tidewell", "A=B", "1"},   {"Tidewell", " ", "1"},
        {"Tidewell", "", "1"},           {"Tidewell", " A", "1"},    {"Tidewell", "A\t", "1"},
        {" Tidewell", "A", "1"},         {"Tidewell ", "A", "1"},    {"Tidewell", "[A", "1"},
        {"Tidewell", "A", nullptr},      {"Tidewell", nullptr, "1"}, {nullptr, "A", "1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Write(c.Section, c.Key, c.Value), 0)
            << (c.Section ? c.Section : "null") << " " << (c.Key ? c.Key : "null");
    }
    // None of the 15 refused writes changed the file.
    EXPECT_EQ(ReadFileBytes(Path), before);
}

TEST_F(PrivateProfile, WriteIntoAMissingDirectoryFails) {
    const std::string path = Directory.File("missing/TIDEWELL.INI");
    EXPECT_EQ(WritePrivateProfileString("Tidewell", "A", "1", path.c_str()), 0);
    // The missing subfolder is not created, so the test folder stays empty.
    EXPECT_TRUE(DirectoryEntries().empty());
}

TEST_F(PrivateProfile, RandomBytesNeverCrashAndAWriteReadsBack) {
    // Fixed seeds, so a failing seed can be run again.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        const std::string bytes = RandomBytes(random, 65536);
        WriteFileBytes(Path, bytes);
        // Results are ignored: reading arbitrary bytes only has to finish.
        ReadString("Tidewell", "Key");
        GetPrivateProfileInt("Tidewell", "Key", 0, Path.c_str());

        ASSERT_NE(Write("Tidewell", "Key", "value"), 0) << seed;
        EXPECT_EQ(ReadString("Tidewell", "Key"), "value") << seed;
        // The file's first bytes.size() bytes are still the old bytes, so the write kept them all
        // and changed only what follows.
        EXPECT_EQ(ReadFileBytes(Path).compare(0, bytes.size(), bytes), 0) << seed;
    }
}

TEST_F(PrivateProfile, TenMegabyteLinesAreReadCutAndKept) {
    const std::string longValue(10 * 1024 * 1024, 'x');
    WriteFileBytes(Path, "[Tidewell]\r\nLong=" + longValue + "\r\nNumber=5\r\n");
    // The default size of 80 holds 79 characters.
    EXPECT_EQ(ReadString("Tidewell", "Long"), std::string(79, 'x'));
    // The line after the long one is still found.
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "Number", 0, Path.c_str()), 5);
    ASSERT_NE(Write("Tidewell", "Number", "6"), 0);
    // Rewriting Number keeps the 10 MiB line whole.
    EXPECT_EQ(ReadFileBytes(Path), "[Tidewell]\r\nLong=" + longValue + "\r\nNumber=6\r\n");

    WriteFileBytes(Path, longValue);
    // No header at all, so the fallback none is returned.
    EXPECT_EQ(ReadString("Tidewell", "Long"), "none");
}

TEST_F(PrivateProfile, NulBytesEndAValueAndNeverMatchAName) {
    WriteFileBytes(Path, std::string(4096, '\0'));
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "Number", 77, Path.c_str()), 77);

    // The s suffix makes a std::string that keeps the NUL bytes; a plain literal would stop at the
    // first one.
    WriteFileBytes(Path, "[Tidewell]\nText=ab\0cd\nNum\0ber=3\n"s);
    EXPECT_EQ(ReadString("Tidewell", "Text"), "ab");
    // Num\0ber never matches Number.
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "Number", 77, Path.c_str()), 77);
}

// Why a path is no usable file: what a read and a write find, in errno and beforehand.
void ExpectRefused(const std::string& path, int readError, int writeError) {
    // The second argument asks about writing; 0 means no error.
    EXPECT_EQ(ProfileFileError(path.c_str(), false), readError);
    EXPECT_EQ(ProfileFileError(path.c_str(), true), writeError);
    // Reset so that only the refused write can set it.
    errno = 0;
    EXPECT_EQ(WritePrivateProfileString("Tidewell", "A", "2", path.c_str()), 0);
    EXPECT_EQ(errno, writeError);
}

TEST_F(PrivateProfile, PathsThatAreNoUsableFileGiveDefaultsAndRefuseWrites) {
    EXPECT_EQ(ProfileFileError(Path.c_str(), false), 0); // missing: the defaults
    EXPECT_EQ(ProfileFileError(Path.c_str(), true), 0);

    ASSERT_EQ(mkfifo(Path.c_str(), 0644), 0); // an ordinary open would wait for a writer
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "A", 77, Path.c_str()), 77);
    // A FIFO is refused with ENODEV both for reading and for writing.
    ExpectRefused(Path, ENODEV, ENODEV);
    std::filesystem::remove(Path);

    std::filesystem::create_directory(Path);
    EXPECT_EQ(ReadString("Tidewell", "A"), "none");
    ExpectRefused(Path, EISDIR, EISDIR);
    std::filesystem::remove(Path);

    WriteFileBytes(Path, "[Tidewell]\nA=1\n");
    ASSERT_EQ(chmod(Path.c_str(), 0444), 0);
    // A read-only file can still be read, but writing gives EACCES.
    ExpectRefused(Path, 0, EACCES);
    ASSERT_EQ(chmod(Path.c_str(), 0644), 0);

    std::filesystem::resize_file(Path, ProfileSizeLimit + 1); // sparse: costs no disk
    EXPECT_EQ(GetPrivateProfileInt("Tidewell", "A", 77, Path.c_str()), 77);
    // One byte past ProfileSizeLimit is refused both ways with EFBIG.
    ExpectRefused(Path, EFBIG, EFBIG);
    // The refused write neither shrank nor rewrote the file.
    EXPECT_EQ(std::filesystem::file_size(Path), ProfileSizeLimit + 1);
}

// Keys of one section written in one batch: the file ends as one write per key, in order,
// leaves it.
class ProfileBatch : public PrivateProfile {
  protected:
    // The entries every case writes: new keys, keys the file may hold, a key given twice
    // (in another case) and one that is refused.
    const std::vector<ProfileEntry> Entries = {
        {"A", "new a"}, {"NewKey", "n"}, {"B", "2"},   {"Bad", "two\nlines"},
        {"a", "again"}, {"Empty", ""},   {"Z", "\xB0"}};
    // Entries holds 7, and only Bad, with its line break, is refused, which leaves 6.
    static constexpr int AcceptedEntries = 6;

    // The bytes left by writing entries one by one into a file holding before, or into no
    // file when before is missing.
    std::string WrittenOneByOne(const std::optional<std::string>& before) {
        // A second file lets both results be compared; it is removed first so an earlier case's
        // bytes do not carry over.
        const std::string path = Directory.File("one-by-one.ini");
        std::filesystem::remove(path);
        if (before) {
            WriteFileBytes(path, *before);
        }
        for (const ProfileEntry& entry : Entries) {
            // Return values are ignored; the refused Bad entry changes nothing.
            WritePrivateProfileString("Tidewell", entry.Key, entry.Value, path.c_str());
        }
        return ReadFileBytes(path);
    }

    // The bytes left by writing entries in one batch, likewise.
    std::string WrittenAtOnce(const std::optional<std::string>& before) {
        std::filesystem::remove(Path);
        if (before) {
            WriteFileBytes(Path, *before);
        }
        // The batch reports how many entries it took.
        EXPECT_EQ(WritePrivateProfileStrings("Tidewell", Entries.data(),
                                             static_cast<int>(Entries.size()), Path.c_str()),
                  AcceptedEntries);
        return ReadFileBytes(Path);
    }
};

TEST_F(ProfileBatch, LeavesTheBytesThatOneWritePerKeyLeaves) {
    struct Case {
        const char* Name;
        std::optional<std::string> Before;
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"empty file", ""},
        {"comments, other sections and LF",
         "; mine\n[Other]\nA=x\n\n[Tidewell]\n; note\nB=old\n\n[Later]\nC=1\n"},
        {"keys in another order", "[Tidewell]\r\nZ=9\r\nB=1\r\nA=0\r\n"},
        {"duplicate keys and sections", "[TIDEWELL]\nA=1\nA=2\n[Other]\n[tidewell]\nB=5\n"},
        {"no final line break", "[Other]\nX=1\n[Tidewell]\nA=1"},
        {"header ends the file", "X=1\n[Tidewell]"},
        {"section missing, last line unterminated", "[Other]\r\nX=1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrittenAtOnce(c.Before), WrittenOneByOne(c.Before)) << c.Name;
    }
    // A is added after B=old and NewKey after it. B becomes 2 and Bad is refused. Then a replaces
    // the A line with its own spelling, and Empty and Z are added. The blank line before [Later]
    // stays after them.
    EXPECT_EQ(WrittenAtOnce(cases[2].Before),
              "; mine\n[Other]\nA=x\n\n[Tidewell]\n; note\nB=2\na=again\nNewKey=n\nEmpty=\n"
              "Z=\xB0\n\n[Later]\nC=1\n");
    // TIDEWELL.INI and one-by-one.ini only, so no temporary remains.
    EXPECT_EQ(DirectoryEntries().size(), 2u); // no temporary file left behind
}

TEST_F(ProfileBatch, RandomFilesEndAsOneWritePerKeyLeavesThem) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        // 4096 bytes from RandomBytes, into which 12 pieces are then inserted at random places.
        std::string bytes = RandomBytes(random, 4096);
        // Headers and key lines scattered in, the section's own among them.
        const char* pieces[] = {"\n[Tidewell]\n", "\r\nA=1\r\n", "\n[Other]\n",
                                "\nb = 2\n",      "\n\n",        "\n[tidewell"};
        for (int insertion = 0; insertion < 12; ++insertion) {
            bytes.insert(random() % bytes.size(), pieces[random() % std::size(pieces)]);
        }
        EXPECT_EQ(WrittenAtOnce(bytes), WrittenOneByOne(bytes)) << seed;
    }
}

TEST_F(ProfileBatch, FailsAsAWholeAndLeavesTheFileUntouched) {
    const std::string before = "[Tidewell]\r\nA=1\r\n";
    WriteFileBytes(Path, before);
    ASSERT_EQ(chmod(Path.c_str(), 0444), 0);
    // On a read-only file the whole batch fails with 0 rather than a count of 6, and nothing is
    // written.
    EXPECT_EQ(WritePrivateProfileStrings("Tidewell", Entries.data(),
                                         static_cast<int>(Entries.size()), Path.c_str()),
              0);
    EXPECT_EQ(ReadFileBytes(Path), before);
    std::filesystem::remove(Path);

    // Nothing to write: no file is made.
    const ProfileEntry refused[] = {{"Bad", "two\nlines"}, {nullptr, "1"}, {"A", nullptr}};
    // Every entry is refused, so the result is 0 and no file is made.
    EXPECT_EQ(WritePrivateProfileStrings("Tidewell", refused, 3, Path.c_str()), 0);
    // A bad section refuses the batch even when its entry is valid.
    EXPECT_EQ(WritePrivateProfileStrings("Tide]well", Entries.data(), 1, Path.c_str()), 0);
    // A count of 0 and a null array are refused as well.
    EXPECT_EQ(WritePrivateProfileStrings("Tidewell", Entries.data(), 0, Path.c_str()), 0);
    EXPECT_EQ(WritePrivateProfileStrings("Tidewell", nullptr, 1, Path.c_str()), 0);
    EXPECT_TRUE(DirectoryEntries().empty());
}

} // namespace
