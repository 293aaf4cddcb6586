#!/usr/bin/python3
# Reads an iCalendar file with Debian's python3-icalendar, an independent RFC 5545 parser, and
# prints what the tidewell-info tests compare: the calendar's name, then one line per event
# with its UID, start (ISO 8601, UTC), summary and description, tab-separated. Exits with 1
# and a message when the file does not parse or an event lacks UID, DTSTAMP or DTSTART, or
# has a start that is not in UTC.
#   /usr/bin/python3 tests/cli/read_ics.py FILE
import datetime
import sys

import icalendar

with open(sys.argv[1], "rb") as source:
    calendar = icalendar.Calendar.from_ical(source.read())
print(calendar.get("X-WR-CALNAME"))
for event in calendar.walk("VEVENT"):
    for name in ("UID", "DTSTAMP", "DTSTART"):
        if name not in event:
            sys.exit(f"an event without {name}: {event.get('SUMMARY')}")
    start = event.decoded("DTSTART")
    if start.utcoffset() != datetime.timedelta(0):
        sys.exit(f"a start not in UTC: {event.get('SUMMARY')}")
    fields = [event.get("UID"), start.strftime("%Y-%m-%dT%H:%M:%SZ"), event.get("SUMMARY"),
              event.get("DESCRIPTION", "")]
    print("\t".join(str(field) for field in fields))
