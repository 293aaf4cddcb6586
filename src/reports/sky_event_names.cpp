/*
 * Maps phase, season and eclipse values to fixed English names through constant tables and a
 * switch, returning pointers to string literals.
 */
#include "reports/sky_event_names.h"

namespace {

constexpr const char* PhaseNames[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
constexpr const char* SeasonNames[] = {"March equinox", "June solstice", "September equinox",
                                       "December solstice"};

} // namespace

const char* PrincipalPhaseName(PhaseKind kind) {
    // The mask keeps the row in 0..3; a kind of 5 would read row 1.
    return PhaseNames[static_cast<int>(kind) & 3];
}

const char* SeasonName(Season season) {
    return SeasonNames[static_cast<int>(season) & 3];
}

const char* EclipseName(const Eclipse& eclipse) {
    const bool solar = eclipse.Body == EclipseBody::Solar;
    switch (eclipse.Kind) {
    case EclipseKind::Total:
        return solar ? "Total solar eclipse" : "Total lunar eclipse";
    case EclipseKind::Partial:
        return solar ? "Partial solar eclipse" : "Partial lunar eclipse";
    case EclipseKind::Annular:
        // Named solar whatever Body holds.
        return "Annular solar eclipse";
    case EclipseKind::Hybrid:
        return "Hybrid solar eclipse";
    case EclipseKind::Penumbral:
        // Penumbral, and any value that matches no case, falls through to the lunar penumbral
        // name.
        break;
    }
    return "Penumbral lunar eclipse";
}
