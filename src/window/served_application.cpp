/*
 * Holds one process-wide application pointer in a function-local static.
 */
#include "window/served_application.h"

namespace {

Application*& Served() {
    static Application* served = nullptr;
    return served;
}

} // namespace

void ServeApplication(Application* app) {
    Served() = app;
}

Application* ServedApplication() {
    return Served();
}
