// Message boxes for the layer's own messages, whose texts come from the desktop (file
// paths) rather than from the program. Qt-side only.
#pragma once

#include <QString>

#include "platform/handles.h"

// Shows a modal message box as MessageBox does, with Unicode texts. Returns IDOK, ...
int ShowMessageBox(HWND owner, const QString& text, const QString& caption, unsigned type);
