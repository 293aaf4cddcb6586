#!/usr/bin/python3
# Reference Sun and Moon times for the tidewell-info tests, made once with Debian's
# python3-ephem (apt-get install -y python3-ephem):
#   /usr/bin/python3 tests/cli/make_almanac_fixture.py
# Prints local clock times of sunrise and sunset for the places and dates the tests use: the
# Sun's centre 50 arcminutes (refraction and semidiameter) plus the dip of the observer's
# horizon below the mathematical horizon, in the zone's offset in force at each event.
import datetime
import math

import ephem

EARTH_RADIUS_M = 6371000

CASES = [
    # name, latitude, longitude (east positive), elevation m, offsets (hours from UT), dates
    ("Ithaca", "42.44", "-76.49", 248, "US", ["2024-11-02", "2024-11-03", "2024-11-04"]),
    ("Kathmandu", "27.7", "85.3", 0, 5.75, ["2024-11-01", "2024-11-07"]),
]


def us_eastern_offset(utc):
    # US rule of 2024: EDT from 10 March 07:00 UT to 3 November 06:00 UT.
    start = datetime.datetime(2024, 3, 10, 7)
    end = datetime.datetime(2024, 11, 3, 6)
    return -4 if start <= utc < end else -5


for name, lat, lon, elevation, zone, dates in CASES:
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.elevation = lat, lon, elevation
    observer.pressure = 0  # refraction is in the horizon below
    dip = math.degrees(math.acos(EARTH_RADIUS_M / (EARTH_RADIUS_M + elevation)))
    observer.horizon = str(-(50 / 60 + dip))
    for date in dates:
        day = datetime.datetime.strptime(date, "%Y-%m-%d")
        offset = us_eastern_offset(day + datetime.timedelta(hours=12)) if zone == "US" else zone
        observer.date = ephem.Date(day - datetime.timedelta(hours=offset))
        for label, event in (("rise", observer.next_rising), ("set", observer.next_setting)):
            utc = event(ephem.Sun(), use_center=True).datetime()
            local_offset = us_eastern_offset(utc) if zone == "US" else zone
            local = utc + datetime.timedelta(hours=local_offset)
            print(f"{name} {date} sun{label} {local:%H:%M:%S}")
