// tidewell-info: what Tidewell shows, on the command line. It needs no display: it computes
// with the program's own start-up sequence and prints the texts.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/csv_report.h"
#include "cli/image_export.h"
#include "cli/settings_path.h"
#include "cli/sky_session.h"
#include "cli/text_report.h"
#include "platform/clock_source.h"

namespace {

// The exit status when the output cannot be written.
constexpr int OutputFailureStatus = 1;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tidewell-info: %s\n", message.c_str());
    return UsageExitStatus;
}

} // namespace

int main(int argc, char** argv) {
    ReportOptions report;
    ImageOptions images;
    std::vector<CliOption> options = ReportCliOptions(report);
    const std::vector<CliOption> imageOptions = ImageCliOptions(images);
    options.insert(options.end(), imageOptions.begin(), imageOptions.end());
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error) || !CheckReportOptions(report, error) ||
        !CheckImageOptions(images, report, error)) {
        return Fail(error);
    }
    if (report.Help) {
        std::fputs(CommandLineHelp(options).c_str(), stdout);
        return 0;
    }
    std::string iniPath;
    if (!ResolveSettingsPath(report.IniPath, iniPath, error)) {
        return Fail(error);
    }
    std::time_t moment = CurrentCalendarTime();
    if (report.AtGiven && !CalendarTimeFromLocalWallClock(report.At, moment)) {
        return Fail("--at names a moment this computer cannot represent");
    }
    FixClockAt(moment);

    if (report.Csv && !CsvDaysFit(moment, report.Days)) {
        return Fail("--days " + std::to_string(report.Days) + " would run past 9999-12-31");
    }
    bool written = false;
    if (report.Csv) {
        written = WriteCsvReport(iniPath.c_str(), moment, report.Days, stdout);
    } else {
        SkySession session{};
        RunStartupSequence(iniPath.c_str(), session);
        written = WantsImages(images) ? ExportImages(images, session, stderr)
                                      : WriteTextReport(session, stdout);
    }
    return written ? 0 : OutputFailureStatus;
}
