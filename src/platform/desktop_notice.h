// Notifications on the desktop: through the desktop's notification service
// (org.freedesktop.Notifications on the session bus); where no service answers, as a
// message at the window's tray icon; where neither exists, not at all, and silently.
#pragma once

#include <functional>

#include "platform/handles.h"

class QPainter;

// The side of the notification's picture in logical pixels (the icon's box), and the device
// pixel ratio it is painted at: a picture of 72 x 72 pixels, drawn at that size.
inline constexpr int NoticePictureSize = 36;
inline constexpr int NoticePictureRatio = 2;

// Shows summary and body (Windows-1252) with the picture paintPicture paints with a painter
// on a transparent NoticePictureSize square at NoticePictureRatio (no picture when
// paintPicture is empty), on
// behalf of window. Returns at once: the service's answer is awaited in the message loop,
// and the tray message follows only when the service fails to answer.
void ShowDesktopNotice(HWND window, const char* summary, const char* body,
                       const std::function<void(QPainter& painter)>& paintPicture);
