// Replacing a file's contents as a whole. The new bytes go into a temporary file beside the
// target, created with the target's final permission bits from the start, flushed to disk
// and renamed over the target in one step: a reader sees the old file or the new one, never
// a part, and a failure leaves the old file exactly as it was and no temporary behind.
//
// Temporaries are named "<target>.tmp<pid>-<n>". One left behind by a replacement that was
// killed (its process no longer exists) is removed by the next replacement of that target.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

// Replaces target (a path without symbolic links to follow) by a file holding bytes. With
// old (the target's status), the replaced file's permission bits and, where we may give it
// away, its owner are kept; without, the new file gets 0666 less the umask. Returns true, or
// false with errno saying why.
bool ReplaceFileContents(const std::string& target, std::string_view bytes, const struct stat* old);

// Writes bytes as the whole file at path: a regular file (or a missing one) is replaced as
// above, through a symbolic link to the file it names; anything else (a device, a pipe) is
// written in place, as a program writing to /dev/stdout expects. Returns true, or false with
// errno saying why.
bool WriteWholeFile(const std::string& path, std::string_view bytes);
