// The pictures dialogs show: the application icon of the icon controls, the green tick of
// the bitmap OK button and the red cross of the bitmap Cancel button. Qt-side only.
#pragma once

#include <QPixmap>

// The application icon at its natural size (32 x 32 pixels).
QPixmap AppIconPixmap();

// A green tick in a square of side pixels (transparent around it).
QPixmap OkTickPixmap(int side);

// A red cross in a square of side pixels (transparent around it).
QPixmap CancelCrossPixmap(int side);
