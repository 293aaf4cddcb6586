/*
 * Builds the information page from the session. It then prints the icon title and each page line,
 * one per line, converted from Windows-1252 to UTF-8.
 */
#include "cli/text_report.h"

#include <string>

#include "cli/windows1252_utf8.h"
#include "reports/info_page_lines.h"

namespace {

void WriteLine(const char* text, std::FILE* out) {
    const std::string line = Windows1252ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), out);
}

} // namespace

bool WriteTextReport(const SkySession& session, std::FILE* out) {
    InfoPageLines page{};
    BuildInfoPageLines(session.UserSettings, session.Location, session.Clock, session.Ephemeris,
                       session.Texts, page);
    WriteLine(session.Title.IconTitleText, out);
    for (int i = 0; i < page.Count; ++i) {
        WriteLine(page.Lines[i].Text, out);
    }
    // fflush pushes any buffered text out so that a late write error shows up. A failure in either
    // check makes the result false.
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}
