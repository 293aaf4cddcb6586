#!/usr/bin/python3
# Reference Sun and Moon times for the tidewell-info tests, made once with Debian's python3-ephem
# (apt-get install -y python3-ephem) and Python's own zoneinfo over the tz database:
#   /usr/bin/python3 tests/cli/make_almanac_fixture.py
# Prints the local clock times of sunrise and sunset for the places and dates the tests use:
# the Sun's centre 50 arcminutes (refraction and semidiameter) plus the dip of the
# observer's horizon below the mathematical horizon, in the offset the zone has at each event;
# and moonrise and moonset (the Moon's upper limb 34 arcminutes below the horizon) in Berlin
# around the changes of 2024, where some come before the change and some after it.
import datetime
import math
from zoneinfo import ZoneInfo

import ephem

EARTH_RADIUS_M = 6371000

CASES = [
    # name, latitude, longitude (east positive), elevation in metres, zone, local dates
    ("Ithaca", "42.44", "-76.49", 248, "America/New_York",
     ["2024-11-02", "2024-11-03", "2024-11-04"]),
    ("Berlin", "52.5", "13.3667", 0, "Europe/Berlin", ["2024-10-26", "2024-10-27", "2024-10-28"]),
    ("Sydney", "-33.8667", "151.2167", 0, "Australia/Sydney",
     ["2024-04-06", "2024-04-07", "2024-04-08"]),
    ("Kathmandu", "27.7", "85.3", 0, "Asia/Kathmandu", ["2024-11-01", "2024-11-07"]),
    # Chile puts its clocks forward at midnight: 8 September 2024 begins at 01:00.
    ("Santiago", "-33.45", "-70.6667", 0, "America/Santiago",
     ["2024-09-07", "2024-09-08", "2024-09-09"]),
]

for name, lat, lon, elevation, zone_name, dates in CASES:
    zone = ZoneInfo(zone_name)
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.elevation = lat, lon, elevation
    observer.pressure = 0  # refraction is in the horizon below
    dip = math.degrees(math.acos(EARTH_RADIUS_M / (EARTH_RADIUS_M + elevation)))
    observer.horizon = str(-(50 / 60 + dip))
    for date in dates:
        midnight = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=zone)
        observer.date = ephem.Date(midnight.astimezone(datetime.timezone.utc).replace(tzinfo=None))
        for label, event in (("rise", observer.next_rising), ("set", observer.next_setting)):
            utc = event(ephem.Sun(), use_center=True).datetime()
            local = utc.replace(tzinfo=datetime.timezone.utc).astimezone(zone)
            print(f"{name} {date} sun{label} {local:%H:%M:%S %Z}")

berlin = ephem.Observer()
berlin.lat, berlin.lon, berlin.pressure, berlin.horizon = "52.5", "13.3667", 0, "-0:34"
zone = ZoneInfo("Europe/Berlin")
for date in ["2024-03-31", "2024-10-27"]:
    midnight = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=zone)
    berlin.date = ephem.Date(midnight.astimezone(datetime.timezone.utc).replace(tzinfo=None))
    for label, event in (("rise", berlin.next_rising), ("set", berlin.next_setting)):
        utc = event(ephem.Moon()).datetime()
        local = utc.replace(tzinfo=datetime.timezone.utc).astimezone(zone)
        print(f"Berlin {date} moon{label} {local:%H:%M:%S %Z}")
