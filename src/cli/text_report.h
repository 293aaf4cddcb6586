// The default output of tidewell-info: the icon title, then the information page line by
// line, as the program shows them.
#pragma once

#include <cstdio>

#include "cli/sky_session.h"

// Writes the icon title, the page's lines (BuildInfoPageLines) in their order and the zone in
// use ("Time zone: Europe/Berlin, CEST (UT+2)"), one per line, converted to UTF-8. Returns
// false when writing fails.
bool WriteTextReport(const SkySession& session, std::FILE* out);
