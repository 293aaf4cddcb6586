// tidewell-info: what Tidewell shows, on the command line. It needs no display: it computes
// with the program's own start-up sequence and prints the texts.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/almanac_report.h"
#include "cli/cli_options.h"
#include "cli/csv_report.h"
#include "cli/ics_export.h"
#include "cli/image_export.h"
#include "cli/output_errors.h"
#include "cli/report_days.h"
#include "cli/settings_path.h"
#include "cli/settings_warning.h"
#include "cli/sky_session.h"
#include "cli/text_report.h"
#include "platform/clock_source.h"
#include "platform/time_zone_database.h"
#include "settings/settings_file.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

// Local noon of a moment's date on the clock of the settings' zone, where the almanac takes
// the Moon's illuminated part.
std::time_t NoonOfTheDate(const Settings& settings, std::time_t moment) {
    constexpr int Noon = 12;
    std::tm noon = LocalClockAt(settings, moment);
    noon.tm_hour = Noon;
    noon.tm_min = 0;
    noon.tm_sec = 0;
    return UtInstantOfLocalClock(settings, timegm(&noon));
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tidewell-info: %s\n", message.c_str());
    return UsageExitStatus;
}

} // namespace

int main(int argc, char** argv) {
    OccupyClosedStandardStreams();
    ReportOptions report;
    ImageOptions images;
    IcsOptions ics;
    std::vector<CliOption> options = ReportCliOptions(report);
    for (const std::vector<CliOption>& group : {ImageCliOptions(images), IcsCliOptions(ics)}) {
        options.insert(options.end(), group.begin(), group.end());
    }
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error) ||
        !CheckIcsOptions(ics, report, WantsImages(images), error) ||
        (ics.Path.empty() && !CheckImageOptions(images, report, error))) {
        return Fail(error);
    }
    if (report.Help) {
        const bool written = std::fputs(CommandLineHelp(options).c_str(), stdout) >= 0;
        return FinishOutput(written, stdout, stderr) ? 0 : OutputFailureStatus;
    }
    if (report.Version) {
        const bool written =
            std::printf("tidewell-info %d.%d\n", ProgramVersionMajor, ProgramVersionMinor) >= 0;
        return FinishOutput(written, stdout, stderr) ? 0 : OutputFailureStatus;
    }
    std::string iniPath;
    if (!ResolveSettingsPath(report.IniPath, iniPath, error)) {
        return Fail(error);
    }
    WarnAboutUnusableSettingsFile(iniPath, stderr);
    // The zone and the settings first: --at is a time on the clock of the zone in use.
    if (!report.Zone.empty()) {
        UseZone(report.Zone);
    }
    SkySession session{};
    LoadSessionSettings(iniPath.c_str(), report, session);
    std::tm at = report.At;
    const std::time_t moment = report.AtGiven
                                   ? UtInstantOfLocalClock(session.UserSettings, timegm(&at))
                                   : CurrentCalendarTime();
    FixClockAt(moment);

    const bool calendar = !ics.Path.empty();
    const int days = calendar && !report.DaysGiven ? DefaultCalendarDays : report.Days;
    if ((report.Csv || report.DaysGiven || calendar) &&
        !ReportDaysFit(session.UserSettings, moment, days)) {
        return Fail("--days " + std::to_string(days) + " would run past 9999-12-31");
    }
    bool written = false;
    if (calendar) {
        written = ExportCalendar(ics, moment, days, session, stdout, stderr);
    } else if (report.Csv || report.DaysGiven) {
        written = report.Csv ? WriteCsvReport(moment, report.Days, session, stdout)
                             : WriteAlmanac(NoonOfTheDate(session.UserSettings, moment),
                                            report.Days, session, stdout);
    } else {
        RunStartupSequence(iniPath.c_str(), report, session);
        if (WantsImages(images)) {
            // Each picture that cannot be written was named with its reason.
            return ExportImages(images, session, stderr) ? 0 : OutputFailureStatus;
        }
        written = WriteTextReport(session, stdout);
    }
    return FinishOutput(written, stdout, stderr) ? 0 : OutputFailureStatus;
}
