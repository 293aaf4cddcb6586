// The names of the sky's calendar events as the page, the title, the notifications and the
// iCalendar export write them: principal phases, equinoxes and solstices, eclipses.
#pragma once

#include "astro/eclipses.h"
#include "astro/moon_phase.h"
#include "astro/seasons.h"

// "New Moon", "First Quarter", "Full Moon", "Last Quarter".
const char* PrincipalPhaseName(PhaseKind kind);

// "March equinox", "June solstice", "September equinox", "December solstice".
const char* SeasonName(Season season);

// "Total solar eclipse", "Annular solar eclipse", "Hybrid solar eclipse", "Partial solar
// eclipse", "Total lunar eclipse", "Partial lunar eclipse", "Penumbral lunar eclipse".
const char* EclipseName(const Eclipse& eclipse);
