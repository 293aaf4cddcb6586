// Where the page opens and how big: its place and size kept in the settings file, in a
// section of its own, "[Page]", after the settings' own keys, so that older files (which
// lack it) simply open the page at its default place.
#pragma once

#include <QRect>
#include <optional>
#include <string>

inline constexpr const char* PageSection = "Page";

// The page's default size before its lines are measured, pixels.
inline constexpr int DefaultPageWidth = 640;
inline constexpr int DefaultPageHeight = 440;

// The page's inside (without the window manager's frame) kept in the file at iniPath,
// screen pixels; nothing when the file has none or a wrong one.
std::optional<QRect> KeptPagePlace(const std::string& iniPath);

// The default place: the default size centred in screen (within it).
QRect DefaultPagePlace(const QRect& screen);

// Keeps place in the file at iniPath. Returns false when it could not be written.
bool KeepPagePlace(const std::string& iniPath, const QRect& place);
