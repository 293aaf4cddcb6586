// Private profile (INI) files with their Windows meaning: a file of "[section]" header lines,
// each followed by "key=value" lines. Section and key names match without regard to case
// (ASCII letters), blanks around keys and values are ignored, and when a key stands twice in
// its section the first one counts. Values are bytes (Windows-1252), passed through
// unchanged. Lines end in CRLF or LF; a rewritten file keeps the ending it uses.
//
// Reading a damaged file never fails: a missing, unreadable or non-regular file, one larger
// than ProfileSizeLimit, or a missing section or key gives the caller's default. Writing
// replaces the file as a whole (a temporary file in the same directory renamed over it), so
// a failed write leaves the old file exactly as it was.
//
// Why a file cannot be used is told as an errno value: EISDIR for a directory, ENODEV for
// another kind of file that is not a regular one (a device, a pipe), EFBIG for one larger
// than ProfileSizeLimit (or that a write would make larger), EACCES for one we may not write
// (also one without any write bit), EINVAL for a write that would not read back, or the
// system's own error (ENOSPC for a full disk, ...).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

// Largest profile file read or rewritten, in bytes; a larger one counts as unusable.
inline constexpr std::size_t ProfileSizeLimit = 64u * 1024u * 1024u;

// One section of a profile file, read at once for any number of lookups.
struct ProfileSection {
    bool FileExists = false;
    int Error = 0; // why the existing file cannot be read; 0 when it can (or is missing)
    // The section's keys, ASCII letters in lower case, each with the value of its first
    // occurrence (blanks trimmed). Empty when the file or the section is missing or unusable.
    std::unordered_map<std::string, std::string> Values;
};

// Reads the file once and keeps the first section named section.
ProfileSection ReadProfileSection(const char* section, const char* path);

// GetPrivateProfileInt and GetPrivateProfileString on a section already read.
int GetProfileSectionInt(const ProfileSection& values, const char* key, int defaultValue);
int GetProfileSectionString(const ProfileSection& values, const char* key, const char* defaultText,
                            char* buffer, int bufferSize);

// Why the existing file at path cannot be read (forWriting false) or rewritten (true): 0 when
// it can, else an errno value as above. A missing file gives 0 (it reads as the defaults; a
// write that creates it tells its own failure).
int ProfileFileError(const char* path, bool forWriting);

// Reads the key's value as an integer: the leading decimal number after any blanks, with
// its sign ("-12" gives -12), or 0 when the value does not start with one; values beyond
// the range of int saturate. Gives defaultValue when the file, section or key is missing.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path);

// Copies the key's value, or defaultText (null counts as "") when the file, section or key
// is missing, into buffer, cut to bufferSize - 1 bytes and NUL-terminated. A value ends at
// its first NUL byte. Returns the number of bytes copied, without the terminating NUL;
// writes nothing and returns 0 when bufferSize is 0.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultText,
                            char* buffer, int bufferSize, const char* path);

// Sets the key to value: replaces the line of the key's first occurrence in place, or
// appends "key=value" after the last non-blank line of the section, or appends the section
// at the end of the file, creating the file when missing (new files use CRLF). Every other
// line is kept byte for byte. Returns nonzero on success and 0 on failure (errno says why),
// in which case the file is untouched: a write that would make the file larger than
// ProfileSizeLimit, a full disk, a file without write permission for us (no write bit, as a
// read-only file on Windows, also when running as root), a directory we cannot write to, a
// path that is not a regular file or is too large, a null section, key or value (deleting
// keys and sections is not offered), or a section, key or value that would not read back
// as written (a line break in a name, a LF in the value or a CR at its end, "]" in the section, an
// empty key, "=" in the key, a key starting with "[", or blanks at either end of the section or the
// key).
int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* path);

// One key and its value for WritePrivateProfileStrings.
struct ProfileEntry {
    const char* Key;
    const char* Value;
};

// Sets the keys of count entries in one section, in one replacement of the file: the file
// ends exactly as WritePrivateProfileString called for each entry in turn would leave it,
// but is written once. An entry that WritePrivateProfileString would refuse (a null key or
// value, or one that would not read back) is skipped. Returns the number of entries set;
// 0 when none could be, in which case the file is untouched (it fails as a whole for the
// same reasons as a single write).
int WritePrivateProfileStrings(const char* section, const ProfileEntry* entries, int count,
                               const char* path);
