// The pictures tidewell-info can save: the minimized icon, the restored window's page and a
// sheet of the icon at the eight principal orbit positions, painted by the applet's own
// painter for the settings and the moment of the run, as PNG files. No display is needed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/sky_session.h"

struct ImageOptions {
    std::string IconPath;   // --icon: the 36 x 36 icon; empty when not asked for
    std::string PagePath;   // --page: the restored window's client area
    std::string PhasesPath; // --phases: the icon at orbit positions 0, 45, ..., 315
    bool SizeGiven = false;
    int PageWidth = 800; // pixels of the page's client area
    int PageHeight = 600;
    bool ScaleGiven = false;
    int Scale = 1; // the icon pictures are enlarged this many times, without smoothing
    bool DevicePixelRatioGiven = false;
    int DevicePixelRatio = 1; // every picture painted as for a screen scaled this many times
};

// The options of the pictures (--icon, --page, --phases, --size, --scale, --dpr), storing into
// options.
std::vector<CliOption> ImageCliOptions(ImageOptions& options);

// Checks what the options ask for together: --size goes with --page, --scale with --icon or
// --phases, --dpr with any picture, no picture with --csv or --days, and no picture larger
// than MaxPictureSide a side at its size, scale and device pixel ratio.
bool CheckImageOptions(const ImageOptions& images, const ReportOptions& report, std::string& error);

// Whether any picture is asked for.
bool WantsImages(const ImageOptions& images);

// Paints and saves every picture asked for from the session's records (as the start-up
// sequence left them). A picture that cannot be written is named on messages with the reason
// and leaves no file behind (each is written beside its place and renamed into it); returns
// whether all were written.
bool ExportImages(const ImageOptions& images, const SkySession& session, std::FILE* messages);
