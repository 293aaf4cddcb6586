// The default output of tidewell-info: the icon title, then the information page line by
// line, as the program shows them.
#pragma once

#include <cstdio>

#include "cli/sky_session.h"

// Writes the icon title and the page's lines (BuildInfoPageLines, the zone in use on the
// long date's line) in their order, one per line, converted to UTF-8. Returns false when
// writing fails.
bool WriteTextReport(const SkySession& session, std::FILE* out);
