#!/usr/bin/python3
# Writes the sky calendar fixtures beside this script: seasons.csv, apsides.csv and
# eclipses.csv, from the independent ephemeris PyEphem (Debian package python3-ephem). Made
# once with
#   /usr/bin/python3 tests/astro/data/make_sky_calendar.py
#
# seasons.csv: the equinoxes and solstices of 2024 to 2026 (PyEphem's own search on the
#   Sun's apparent longitude). Columns: year, season (0 March equinox, 1 June solstice,
#   2 September equinox, 3 December solstice), UT Julian day.
# apsides.csv: the Moon's perigees and apogees of 2024, the extremes of its geocentric
#   distance. Columns: kind (perigee, apogee), UT Julian day, distance in km.
# eclipses.csv: every eclipse of 1900 to 2100 with its instant of greatest eclipse and
#   kind. Lunar: the least geocentric distance of the Moon's centre from the axis of the
#   Earth's shadow; the shadow radii are the parallaxes and the Sun's semidiameter enlarged
#   by 1/50 for the atmosphere (umbra 1.02 (0.99834 pi_moon - s_sun + pi_sun), penumbra with
#   + s_sun); the kind from the umbral and penumbral magnitudes. Solar: the least distance
#   gamma of the axis of the Moon's shadow from the Earth's centre, in a frame where the
#   Earth is a sphere (the axis of rotation stretched by 1 / (1 - f)); the umbra's radius in
#   the plane through the Earth's centre gives total (umbra reaches), annular (antumbra),
#   hybrid (the umbra reaches the surface at the central point but not the plane) and the
#   non-central ones (axis misses, the umbral or antumbral cone touches). Columns: body
#   (solar, lunar), UT Julian day of greatest eclipse, kind, magnitude (lunar: umbral, or
#   penumbral for a penumbral eclipse; solar partial: the fraction of the Sun's diameter
#   covered at the point nearest the axis; central: the ratio of the apparent diameters
#   there), gamma in Earth radii.
import math
import os

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
DUBLIN_TO_JD = 2415020.0  # PyEphem dates count days from 1899 December 31.5
AU_KM = 149597870.7
EARTH_RADIUS_KM = 6378.137
FLATTENING_FACTOR = 1 / 0.996647  # equatorial over polar radius
MOON_RADIUS_KM = 1737.4
SUN_RADIUS_KM = 696000.0
SUN_PARALLAX_AT_1_AU = math.radians(8.794 / 3600)


def jd(date):
    return float(date) + DUBLIN_TO_JD


def vector(body, stretch=1.0):
    """Geocentric apparent position of a computed body in Earth radii."""
    r = body.earth_distance * AU_KM / EARTH_RADIUS_KM
    ra, dec = float(body.g_ra), float(body.g_dec)
    return (r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra),
            r * math.sin(dec) * stretch)


def minimize(f, a, b, tolerance=1e-7):
    """Golden-section search for the least f on [a, b]."""
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = f(c), f(d)
    while b - a > tolerance:
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = f(d)
    return (a + b) / 2


def seasons():
    finders = [ephem.next_vernal_equinox, ephem.next_summer_solstice,
               ephem.next_autumnal_equinox, ephem.next_winter_solstice]
    rows = []
    for year in range(2024, 2027):
        for season, finder in enumerate(finders):
            rows.append(f"{year},{season},{jd(finder(f'{year}/1/1')):.6f}")
    return rows


def apsides():
    moon = ephem.Moon()

    def distance(t):
        moon.compute(ephem.Date(t))
        return moon.earth_distance * AU_KM

    rows = []
    start, end = float(ephem.Date("2023/12/31")), float(ephem.Date("2025/1/2"))
    step = 1 / 24
    t = start + step
    while t < end:
        before, here, after = distance(t - step), distance(t), distance(t + step)
        for kind, sign in (("perigee", 1), ("apogee", -1)):
            if sign * here < sign * before and sign * here <= sign * after:
                best = minimize(lambda x: sign * distance(x), t - step, t + step)
                if float(ephem.Date("2024/1/1")) <= best < float(ephem.Date("2025/1/1")):
                    rows.append(f"{kind},{jd(best):.6f},{distance(best):.1f}")
        t += step
    return rows


def lunar_eclipse(full_moon):
    moon, sun = ephem.Moon(), ephem.Sun()

    def separation(t):
        moon.compute(ephem.Date(t))
        sun.compute(ephem.Date(t))
        return float(ephem.separation((moon.g_ra, moon.g_dec),
                                      (float(sun.g_ra) + math.pi, -float(sun.g_dec))))

    best = minimize(separation, full_moon - 0.25, full_moon + 0.25)
    d = separation(best)
    moon_parallax = math.asin(EARTH_RADIUS_KM / (moon.earth_distance * AU_KM))
    sun_parallax = SUN_PARALLAX_AT_1_AU / sun.earth_distance
    sun_radius, moon_radius = float(sun.radius), float(moon.radius)
    umbra = 1.02 * (0.99834 * moon_parallax - sun_radius + sun_parallax)
    penumbra = 1.02 * (0.99834 * moon_parallax + sun_radius + sun_parallax)
    umbral = (umbra + moon_radius - d) / (2 * moon_radius)
    penumbral = (penumbra + moon_radius - d) / (2 * moon_radius)
    if penumbral <= 0:
        return None
    kind = "total" if umbral >= 1 else "partial" if umbral > 0 else "penumbral"
    magnitude = umbral if umbral > 0 else penumbral
    gamma = d / moon_parallax * (1 if moon.g_dec > -sun.g_dec else -1)
    return f"lunar,{jd(best):.6f},{kind},{magnitude:.4f},{gamma:.4f}"


def solar_eclipse(new_moon):
    moon, sun = ephem.Moon(), ephem.Sun()
    k = MOON_RADIUS_KM / EARTH_RADIUS_KM
    sun_r = SUN_RADIUS_KM / EARTH_RADIUS_KM

    def geometry(t):
        moon.compute(ephem.Date(t))
        sun.compute(ephem.Date(t))
        m = vector(moon, FLATTENING_FACTOR)
        s = vector(sun, FLATTENING_FACTOR)
        axis = [mi - si for mi, si in zip(m, s)]
        length = math.sqrt(sum(a * a for a in axis))
        unit = [a / length for a in axis]
        z = -sum(mi * ui for mi, ui in zip(m, unit))  # Moon's height above the plane
        closest = [mi + z * ui for mi, ui in zip(m, unit)]
        gamma = math.sqrt(sum(c * c for c in closest))
        return gamma, z, length

    best = minimize(lambda t: geometry(t)[0], new_moon - 0.25, new_moon + 0.25)
    gamma, z, length = geometry(best)
    sin_f1, sin_f2 = (sun_r + k) / length, (sun_r - k) / length
    tan_f1 = sin_f1 / math.sqrt(1 - sin_f1 ** 2)
    tan_f2 = sin_f2 / math.sqrt(1 - sin_f2 ** 2)
    # Radii of the penumbral and umbral cones in the plane through the Earth's centre; the
    # umbral one is negative where the umbra itself (not its continuation) reaches.
    l1 = z * tan_f1 + k / math.cos(math.asin(sin_f1))
    l2 = z * tan_f2 - k / math.cos(math.asin(sin_f2))
    if gamma >= 1 + l1:
        return None
    if gamma < 1:
        depth = math.sqrt(1 - gamma * gamma)  # the surface lies this much nearer the Moon
        l1s, l2s = l1 - depth * tan_f1, l2 - depth * tan_f2
        if l2 < 0:
            kind = "total"
        elif l2s < 0:
            kind = "hybrid"
        else:
            kind = "annular"
        magnitude = (l1s - l2s) / (l1s + l2s)
    else:
        if gamma < 1 + abs(l2):
            kind = "total" if l2 < 0 else "annular"
        else:
            kind = "partial"
        magnitude = (l1 - (gamma - 1)) / (l1 + l2)
    return f"solar,{jd(best):.6f},{kind},{magnitude:.4f},{gamma:.4f}"


def eclipses():
    rows = []
    moon = ephem.Moon()
    start, end = ephem.Date("1900/1/1"), ephem.Date("2101/1/1")
    for finder, describe in ((ephem.next_new_moon, solar_eclipse),
                             (ephem.next_full_moon, lunar_eclipse)):
        t = start
        while True:
            t = finder(t)
            if t >= end:
                break
            moon.compute(t)
            if abs(float(ephem.Ecliptic(moon).lat)) < math.radians(1.8):
                row = describe(float(t))
                if row:
                    rows.append(row)
            t = ephem.Date(t + 1)
    rows.sort(key=lambda row: float(row.split(",")[1]))
    return rows


def write(name, header, rows):
    with open(os.path.join(HERE, name), "w") as out:
        out.write(f"# {header}\n")
        out.write("".join(row + "\n" for row in rows))


write("seasons.csv", "year,season,UT Julian day (PyEphem; see make_sky_calendar.py)", seasons())
write("apsides.csv", "kind,UT Julian day,distance km (PyEphem; see make_sky_calendar.py)",
      apsides())
write("eclipses.csv",
      "body,UT Julian day of greatest eclipse,kind,magnitude,gamma (PyEphem; see "
      "make_sky_calendar.py)", eclipses())
