// Notifications on the desktop: through the desktop's notification service
// (org.freedesktop.Notifications on the session bus); where no service answers, as a
// message at the window's tray icon; where neither exists, not at all, and silently.
#pragma once

#include <functional>

#include "platform/handles.h"

// The side of the notification's picture as painted, in pixels.
inline constexpr int NoticePictureSize = 36;

// Shows summary and body (Windows-1252) with the picture paintPicture paints into a context
// on a transparent NoticePictureSize square (no picture when paintPicture is empty), on
// behalf of window. Returns at once: the service's answer is awaited in the message loop,
// and the tray message follows only when the service fails to answer.
void ShowDesktopNotice(HWND window, const char* summary, const char* body,
                       const std::function<void(HDC context)>& paintPicture);
