/*
 * Turns the picture options into PNG files: ImageCliOptions parses option values into an
 * ImageOptions, CheckImageOptions rejects combinations that do not go together and pictures that
 * would be too large, and ExportImages saves each picture asked for. RequestsOf is the one place
 * that pairs each non-empty path with its kind of picture and its tile grid, so the size check and
 * the export see the same grids. SaveClientArea computes the clock hands and the icon scene once
 * from the session, paints every tile through EncodePaintingsAsPng and hands the bytes to
 * WriteWholeFile.
 */
#include "cli/image_export.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include <QPainter>

#include "cli/quoted_argument.h"
#include "drawing/icon_geometry.h"
#include "drawing/page_picture.h"
#include "drawing/picture_sheet.h"
#include "drawing/pictures_from_options.h"
#include "platform/file_replacement.h"
#include "reports/info_page_lines.h"
#include "timekeeping/clock_hands.h"

namespace {

// The phase sheet: orbit positions 0, 45, ..., 315 degrees in two rows of four, a few
// transparent pixels apart.
constexpr int PhaseCount = 8;
// Multiplied by the tile index to give the tile's orbit position: tile 0 is 0 degrees and tile 7
// is 315.
constexpr double PhaseStep = 45; // degrees
constexpr int PhaseColumns = 4;
constexpr int PhaseGap = 4; // pixels, before enlarging

// A whole number from first to last filling all of text.
bool ReadNumber(const std::string& text, int first, int last, int& number) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, parsed);
    // Fails on empty text, on text that from_chars does not consume to its end ("12a" stops before
    // 'a'), on a value outside int (result_out_of_range) and on one outside first..last, such as
    // "-3" or "0" when first is 1; number is stored only on success.
    if (text.empty() || failure != std::errc() || stop != end || parsed < first || parsed > last) {
        return false;
    }
    number = parsed;
    return true;
}

bool ReadSize(const std::string& value, ImageOptions& options, std::string& error) {
    // Splits at the first 'x': "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" for
    // the height, which fails because from_chars stops at the second 'x'.
    const size_t cross = value.find('x');
    if (cross == std::string::npos ||
        !ReadNumber(value.substr(0, cross), 1, MaxPictureSide, options.PageWidth) ||
        !ReadNumber(value.substr(cross + 1), 1, MaxPictureSide, options.PageHeight)) {
        error = "--size needs WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(MaxPictureSide) +
                ", not " + Quoted(value);
        return false;
    }
    return true;
}

// The value of option name: a whole number from 1 to last.
bool ReadFactor(const char* name, const std::string& value, int last, int& number,
                std::string& error) {
    if (!ReadNumber(value, 1, last, number)) {
        error = std::string(name) + " needs a whole number from 1 to " + std::to_string(last) +
                ", not " + Quoted(value);
        return false;
    }
    return true;
}

// The lambda keeps the name pointer and a reference to path, so path must outlive the returned
// option. An empty value is refused so that an empty path keeps meaning that the picture was not
// asked for.
CliOption PathOption(const char* name, const char* help, std::string& path) {
    return {name, "FILE.png", help, [name, &path](const std::string& value, std::string& error) {
                if (value.empty()) {
                    error = std::string(name) + " needs a file name";
                    return false;
                }
                path = value;
                return true;
            }};
}

enum class Picture { Icon, PhaseSheet, Page };

// Paints the icon or the page into every tile of the grid and saves it; on the phase sheet
// each tile shows the Moon at its own orbit position.
bool SaveClientArea(const std::string& path, Picture picture, const PictureGrid& grid,
                    const SkySession& session, std::FILE* messages) {
    const Settings& settings = session.UserSettings;
    // A copy: the session is const, and ComputeHandPoints fills the hand points into the clock it
    // is given.
    ClockState clock = session.Clock;
    ComputeHandPoints(settings, clock);
    const Options options = DecodeOptions(settings);
    const bool southernView = SeesSouthernMoon(session.Desktop, session.Location);
    // The page shows the icon in its corner, while the icon and the phase sheet paint it as on the
    // desktop.
    const IconPlace place = picture == Picture::Page ? IconPlace::PageCorner : IconPlace::Desktop;
    IconScene icon = IconSceneFor(options, clock, session.Ephemeris, session.Texts.MoonState,
                                  southernView, place);
    std::string png;
    const bool painted = EncodePaintingsAsPng(
        grid,
        [&](QPainter& painter, int tile) {
            // The icon is captured by reference, so this position carries into PaintIcon below;
            // each tile overwrites it before painting.
            if (picture == Picture::PhaseSheet) {
                icon.OrbitPosition = tile * PhaseStep;
            }
            if (picture != Picture::Page) {
                PaintIcon(painter, icon);
                return;
            }
            // Built inside the painter; the page's grid has a single tile, so this runs once per
            // page.
            InfoPageLines lines;
            BuildInfoPageLines(settings, session.Location, clock, session.Ephemeris, session.Texts,
                               lines);
            PaintPage(painter, QRect(0, 0, grid.TileWidth, grid.TileHeight), icon, lines,
                      PageLookFor(options));
        },
        png);
    // The file appears whole or not at all: written beside it and renamed over it.
    if (!painted || !WriteWholeFile(path, png)) {
        // When painting failed no system call gives a reason, so a fixed text is used; otherwise
        // errno is read as WriteWholeFile left it.
        const char* reason = painted ? std::strerror(errno) : "the picture could not be made";
        std::fprintf(messages, "tidewell-info: cannot write %s: %s\n", Quoted(path).c_str(),
                     reason);
        return false;
    }
    return true;
}

} // namespace

// Every parser lambda captures options by reference, so the returned options must be used while
// that ImageOptions still exists.
std::vector<CliOption> ImageCliOptions(ImageOptions& options) {
    return {
        PathOption("--icon", "save the minimized icon (36 x 36, transparent around it) as PNG",
                   options.IconPath),
        PathOption("--phases",
                   "save the icon at orbit positions 0, 45, ... 315 degrees (2 rows of 4) as PNG",
                   options.PhasesPath),
        PathOption("--page", "save the restored window's information page as PNG",
                   options.PagePath),
        {"--size", "WxH", "with --page: the page's size in pixels (800x600 without it)",
         [&options](const std::string& value, std::string& error) {
             // The Given flag is true only when the value parsed; CheckImageOptions uses these
             // flags to refuse --size, --scale or --dpr without a picture they apply to.
             options.SizeGiven = ReadSize(value, options, error);
             return options.SizeGiven;
         }},
        {"--scale", "N",
         "with --icon or --phases: enlarge N times, without smoothing (1 to " +
             std::to_string(MaxPictureScale) + ")",
         [&options](const std::string& value, std::string& error) {
             options.ScaleGiven =
                 ReadFactor("--scale", value, MaxPictureScale, options.Scale, error);
             return options.ScaleGiven;
         }},
        {"--dpr", "N",
         "paint every picture as for a screen scaled N times (1 to " +
             std::to_string(MaxDevicePixelRatio) + "): N times the pixels, finer curves and text",
         [&options](const std::string& value, std::string& error) {
             options.DevicePixelRatioGiven =
                 ReadFactor("--dpr", value, MaxDevicePixelRatio, options.DevicePixelRatio, error);
             return options.DevicePixelRatioGiven;
         }},
    };
}

namespace {

// A picture asked for: its file, kind and grid.
struct Request {
    const char* Option;
    // A reference into the ImageOptions the request was made from: pushing a Request copies the
    // reference, not the string, so requests must not outlive that ImageOptions.
    const std::string& Path;
    Picture Kind;
    PictureGrid Grid;
};

std::vector<Request> RequestsOf(const ImageOptions& images) {
    // The icon is one tile, the phase sheet four columns of eight tiles with PhaseGap between
    // them, and the page one tile at the requested size; only the icon pictures take --scale, the
    // page's scale is always 1.
    const Request all[] = {
        {"--icon",
         images.IconPath,
         Picture::Icon,
         {IconSize, IconSize, 1, 1, 0, images.Scale, images.DevicePixelRatio}},
        {"--phases",
         images.PhasesPath,
         Picture::PhaseSheet,
         {IconSize, IconSize, PhaseColumns, PhaseCount, PhaseGap, images.Scale,
          images.DevicePixelRatio}},
        {"--page",
         images.PagePath,
         Picture::Page,
         {images.PageWidth, images.PageHeight, 1, 1, 0, 1, images.DevicePixelRatio}},
    };
    // Only paths that were given are kept, in this fixed order, so pictures are checked and
    // written icon, phases, page, whatever order the options came in.
    std::vector<Request> requests;
    for (const Request& request : all) {
        if (!request.Path.empty()) {
            requests.push_back(request);
        }
    }
    return requests;
}

// The first picture asked for that would pass MaxPictureSide, named with its size.
bool CheckPictureSizes(const ImageOptions& images, std::string& error) {
    for (const Request& request : RequestsOf(images)) {
        // The saved size follows from the grid's tiles, gap, scale and device pixel ratio
        // together.
        const PictureSize size = SavedPictureSize(request.Grid);
        if (size.Width > MaxPictureSide || size.Height > MaxPictureSide) {
            error = std::string(request.Option) + " would make a picture of " +
                    std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                    " pixels; pictures are at most " + std::to_string(MaxPictureSide) +
                    " pixels wide and high (lower --dpr, --scale or --size)";
            return false;
        }
    }
    return true;
}

} // namespace

bool CheckImageOptions(const ImageOptions& images, const ReportOptions& report,
                       std::string& error) {
    // The checks run in order and the first failing one sets error, falling through to the false
    // at the end; with both --csv and --days, --csv is the one named.
    if (images.SizeGiven && images.PagePath.empty()) {
        error = "--size goes with --page";
    } else if (images.ScaleGiven && images.IconPath.empty() && images.PhasesPath.empty()) {
        error = "--scale goes with --icon or --phases";
    } else if (images.DevicePixelRatioGiven && !WantsImages(images)) {
        error = "--dpr goes with --icon, --phases or --page";
    } else if (WantsImages(images) && (report.Csv || report.DaysGiven)) {
        error = std::string(report.Csv ? "--csv" : "--days") +
                " prints no pictures; leave out --icon, --phases and --page";
    } else {
        // The sizes are checked only once every combination is allowed, and this result is
        // returned as is.
        return CheckPictureSizes(images, error);
    }
    return false;
}

bool WantsImages(const ImageOptions& images) {
    return !images.IconPath.empty() || !images.PagePath.empty() || !images.PhasesPath.empty();
}

bool ExportImages(const ImageOptions& images, const SkySession& session, std::FILE* messages) {
    // Placing the call before && written means every picture is attempted even after an earlier
    // one failed, and a single failure makes the result false.
    bool written = true;
    for (const Request& request : RequestsOf(images)) {
        written =
            SaveClientArea(request.Path, request.Kind, request.Grid, session, messages) && written;
    }
    return written;
}
