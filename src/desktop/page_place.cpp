#include "desktop/page_place.h"

#include <algorithm>

#include "platform/private_profile.h"

namespace {

// The four keys of the section in their order in the file: the left and top edges and,
// just outside the page, the right and bottom ones.
constexpr const char* kLeft = "Left";
constexpr const char* kTop = "Top";
constexpr const char* kRight = "Right";
constexpr const char* kBottom = "Bottom";

// Marks a key that is not in the file.
constexpr int kMissing = -32768;

} // namespace

std::optional<QRect> KeptPagePlace(const std::string& iniPath) {
    int edges[4];
    const char* keys[] = {kLeft, kTop, kRight, kBottom};
    for (int index = 0; index < 4; ++index) {
        edges[index] = GetPrivateProfileInt(PageSection, keys[index], kMissing, iniPath.c_str());
        if (edges[index] == kMissing) {
            return std::nullopt;
        }
    }
    if (edges[2] <= edges[0] || edges[3] <= edges[1]) {
        return std::nullopt;
    }
    return QRect(QPoint(edges[0], edges[1]), QPoint(edges[2] - 1, edges[3] - 1));
}

QRect DefaultPagePlace(const QRect& screen) {
    const int width = std::min(DefaultPageWidth, std::max(screen.width(), 1));
    const int height = std::min(DefaultPageHeight, std::max(screen.height(), 1));
    return QRect(screen.left() + std::max(0, (screen.width() - width) / 2),
                 screen.top() + std::max(0, (screen.height() - height) / 2), width, height);
}

bool KeepPagePlace(const std::string& iniPath, const QRect& place) {
    const int edges[] = {place.left(), place.top(), place.left() + place.width(),
                         place.top() + place.height()};
    const char* keys[] = {kLeft, kTop, kRight, kBottom};
    bool written = true;
    for (int index = 0; index < 4; ++index) {
        const std::string value = std::to_string(edges[index]);
        written = WritePrivateProfileString(PageSection, keys[index], value.c_str(),
                                            iniPath.c_str()) != 0 &&
                  written;
    }
    return written;
}
