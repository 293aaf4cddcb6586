#!/usr/bin/python3
# Writes day_events.csv: the Sun's and the Moon's events of chosen local days, from the
# independent ephemeris PyEphem (Debian package python3-ephem). Made once with
#   /usr/bin/python3 tests/astro/data/make_day_events.py > tests/astro/data/day_events.csv
#
# The altitudes match the ones Tidewell solves for: the Sun's centre at -50' (rise, set) and
# at -6 degrees (civil twilight, the default setting), the Moon's upper limb at -34'
# (topocentric, which puts the centre at 0.7275 x parallax - 34' geocentric), all lowered by
# the dip of the horizon for the observer's height, with PyEphem's own refraction off
# (pressure 0). PyEphem works in UT; a day is [local midnight, next local midnight) with
# the fixed UT offset given for the date.
#
# Columns: name, latitude (north), longitude (west), height in feet, year, month, day, UT
# offset (hours to add to local time), then for twilight start, sunrise, sun transit,
# sunset, twilight end, moonrise, moon transit, moonset: the fraction of the local day, or
# an empty cell when the event does not happen that day, or -99 / 99 for a rise or set of a
# body that stays below / above its altitude all day.
import datetime
import math

import ephem

EARTH_RADIUS_FEET = 20902244


def dip_degrees(feet):
    return -math.degrees(math.asin(math.sqrt(2 * EARTH_RADIUS_FEET * feet + feet * feet) /
                                   (feet + EARTH_RADIUS_FEET)))


def observer(lat, lon_west, feet, horizon_degrees):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(-lon_west)
    o.elevation = 0  # the height enters through the dip only, as in Tidewell
    o.pressure = 0
    o.horizon = str(horizon_degrees)
    return o


STEP_DAYS = 5 / 1440.0  # altitude sampled every 5 minutes, crossings refined to 0.1 s


def events_of(body, o, start, end, use_center):
    """Rise, transit and set within [start, end) as ephem dates, None or a marker. Rises
    and sets are found as sign changes of the altitude above the horizon, so that a grazing
    event is found however close to the polar circle; the first of each kind is kept."""
    def height(t):
        o.date = t
        body.compute(o)
        limb = 0 if use_center else body.radius
        return body.alt + limb - o.horizon

    crossings = {True: None, False: None}  # rising: first time
    t0, h0 = start, height(start)
    steps = int(round((end - start) / STEP_DAYS))
    for k in range(1, steps + 1):
        t1 = start + k * STEP_DAYS
        h1 = height(t1)
        rising = h1 > h0
        if (h0 <= 0) != (h1 <= 0) and crossings[rising] is None:
            a, b, ha = t0, t1, h0
            while b - a > 0.1 / 86400:
                m = (a + b) / 2
                hm = height(m)
                if (hm <= 0) == (ha <= 0):
                    a, ha = m, hm
                else:
                    b = m
            crossings[rising] = (a + b) / 2
        t0, h0 = t1, h1
    rise, setting = crossings[True], crossings[False]
    o.date = start
    transit = o.next_transit(body, start=start)
    transit = transit if transit < end else None
    if rise is None and setting is None:
        rise = setting = 99 if height((start + end) / 2) > 0 else -99
    return rise, transit, setting


def cell(value, start):
    if value is None:
        return ''
    if value in (99, -99):
        return str(value)
    return '%.6f' % (value - start)


def local_midnight(date, offset):
    """The ephem date of 0 h local time on a date of the proleptic Gregorian calendar, as
    Tidewell counts dates in every year (ephem reads dates before 1582 as Julian)."""
    julian_day = datetime.date(*date).toordinal() + 1721424.5
    return ephem.Date(julian_day - 2415020 + offset / 24.0)


def row(name, lat, lon_west, feet, date, offset):
    dip = dip_degrees(feet)
    start = local_midnight(date, offset)
    end = start + 1
    sun = ephem.Sun()
    moon = ephem.Moon()
    tw = events_of(sun, observer(lat, lon_west, feet, -6), start, end, True)
    sn = events_of(sun, observer(lat, lon_west, feet, -50 / 60 + dip), start, end, True)
    mn = events_of(moon, observer(lat, lon_west, feet, -34 / 60 + dip), start, end, False)
    cells = [tw[0], sn[0], sn[1], sn[2], tw[2], mn[0], mn[1], mn[2]]
    return ','.join([name, str(lat), str(lon_west), str(feet), '%d,%d,%d' % date, str(offset)] +
                    [cell(c, start) for c in cells])


def first_day_without(index, lat, lon_west, feet, offset, year):
    """The first day of the year on which the Moon event at index 0/1/2 does not happen."""
    day = datetime.date(year, 1, 1)
    moon = ephem.Moon()
    while True:
        start = local_midnight((day.year, day.month, day.day), offset)
        o = observer(lat, lon_west, feet, -34 / 60 + dip_degrees(feet))
        if events_of(moon, o, start, start + 1, False)[index] is None:
            return (day.year, day.month, day.day)
        day += datetime.timedelta(days=1)


ITHACA = (42.44, 76.49, 814)
print('# made by tests/astro/data/make_day_events.py with python3-ephem ' + ephem.__version__)
print(row('Ithaca', *ITHACA, (2024, 6, 21), 4))
print(row('Ithaca - no moonrise', *ITHACA, first_day_without(0, *ITHACA, 5, 2024), 5))
print(row('Ithaca - no moon transit', *ITHACA, first_day_without(1, *ITHACA, 5, 2024), 5))
print(row('Ithaca - no moonset', *ITHACA, first_day_without(2, *ITHACA, 5, 2024), 5))
print(row('Ithaca - before summer time', *ITHACA, (2024, 3, 9), 5))
print(row('Ithaca - after summer time', *ITHACA, (2024, 3, 11), 4))
print(row('Tromso - Sun rises and sets', 69.65, -18.96, 0, (2024, 1, 15), -1))
print(row('Tromso - last day of midnight sun', 69.65, -18.96, 0, (2024, 7, 25), -2))
print(row('Tromso - first sunset', 69.65, -18.96, 0, (2024, 7, 26), -2))
print(row('Tromso - sunset after midnight', 69.65, -18.96, 0, (2024, 7, 27), -2))
print(row('Tromso - polar night', 69.65, -18.96, 0, (2023, 12, 21), -1))
print(row('Tromso - Moon below all day', 69.65, -18.96, 0, (2024, 1, 12), -1))
print(row('Tromso - last polar night', 69.65, -18.96, 0, (2024, 1, 14), -1))
print(row('Tromso - midnight sun', 69.65, -18.96, 0, (2024, 6, 21), -2))
print(row('Reykjavik - sunset after midnight', 64.15, 21.94, 0, (2024, 6, 15), 0))
print(row('Reykjavik - next day', 64.15, 21.94, 0, (2024, 6, 16), 0))
print(row('Sydney', -33.87, -151.21, 0, (2024, 3, 15), -11))
print(row('Quito', -0.18, 78.47, 9350, (2024, 9, 2), 5))
# A thousand years ago the Earth's rotation lagged the uniform time by about 26 minutes
# (PyEphem has its own model of that difference, so the two agree to about a minute).
print(row('Ithaca - year 1000', *ITHACA, (1000, 6, 21), 5))
