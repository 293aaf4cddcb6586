// tidewell-info: what Tidewell shows, on the command line. It needs no display: it computes
// with the program's own start-up sequence and prints the texts.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/csv_report.h"
#include "cli/image_export.h"
#include "cli/output_errors.h"
#include "cli/settings_path.h"
#include "cli/settings_warning.h"
#include "cli/sky_session.h"
#include "cli/text_report.h"
#include "platform/clock_source.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "tidewell-info: %s\n", message.c_str());
    return UsageExitStatus;
}

} // namespace

int main(int argc, char** argv) {
    OccupyClosedStandardStreams();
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
        return FinishOutput(true, stdout, stderr) ? 0 : OutputFailureStatus;
    }
    std::string iniPath;
    if (!ResolveSettingsPath(report.IniPath, iniPath, error)) {
        return Fail(error);
    }
    WarnAboutUnusableSettingsFile(iniPath, stderr);
    std::time_t moment = CurrentCalendarTime();
    if (report.AtGiven && !CalendarTimeFromLocalWallClock(report.At, moment)) {
        return Fail("--at names a moment this computer cannot represent");
    }
    FixClockAt(moment);

    if (report.Csv) {
        const bool written = WriteCsvReport(iniPath.c_str(), moment, report.Days, stdout);
        return FinishOutput(written, stdout, stderr) ? 0 : OutputFailureStatus;
    }
    SkySession session{};
    RunStartupSequence(iniPath.c_str(), session);
    if (WantsImages(images)) {
        return ExportImages(images, session, stderr) ? 0 : OutputFailureStatus;
    }
    const bool written = WriteTextReport(session, stdout);
    return FinishOutput(written, stdout, stderr) ? 0 : OutputFailureStatus;
}
