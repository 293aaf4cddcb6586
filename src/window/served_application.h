// The application the main window serves. A window procedure (and a dialog procedure)
// receives only a window handle, so start-up binds the one application here before it
// creates the main window, and the procedures find their records through it.
#pragma once

#include "window/application.h"

// Binds app (null: none) as the application the procedures work on.
void ServeApplication(Application* app);

// The bound application; null before start-up and after the program's end.
Application* ServedApplication();
