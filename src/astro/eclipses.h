// Solar and lunar eclipses (Meeus, Astronomical Algorithms, 2nd ed., ch. 54): for each New
// and Full Moon near a node of the Moon's orbit, the instant of greatest eclipse from the
// mean syzygy with the corrections that follow (54.1), and the shadow geometry gamma and u
// that give a solar eclipse's kind and magnitude. A lunar eclipse is then measured on the
// program's own lunar and solar series: the least distance of the Moon from the axis of the
// Earth's shadow and the shadow's radii with the customary enlargement of 1/50 for the
// atmosphere (Explanatory Supplement to the Astronomical Ephemeris, 1961), since the short
// formulas misjudge the kind of the eclipses that only just reach or fill the umbra (2015
// April 4 is total). Solar eclipses are described for the Earth as a whole (no local
// circumstances); for a lunar eclipse the Moon's altitude at a place can be asked separately.
#pragma once

#include "astro/julian_day.h"

enum class EclipseBody { Solar, Lunar };

// Penumbral is lunar only; Annular and Hybrid (annular-total) solar only; Partial and Total
// either.
enum class EclipseKind { Penumbral, Partial, Total, Annular, Hybrid };

struct Eclipse {
    EclipseBody Body;
    EclipseKind Kind;
    JulianDay Greatest;  // UT Julian day of greatest eclipse
    JulianDay Dynamical; // the same instant as a Julian Ephemeris Day (TD)
    // Lunar: the umbral magnitude, or the penumbral one for a penumbral eclipse (fractions
    // of the Moon's diameter). Solar: the fraction of the Sun's diameter covered at the
    // place nearest the shadow's axis for a partial eclipse; the ratio of the Moon's to the
    // Sun's apparent diameter on the central line for the others.
    double Magnitude;
    // Least distance of the shadow's axis from the Earth's centre (solar) or of the Moon's
    // centre from the axis of the Earth's shadow (lunar), in equatorial Earth radii;
    // positive when the axis passes north of the Earth's centre (solar) or the Moon passes
    // north of the shadow's axis (lunar).
    double Gamma;
};

// Meeus' values at the syzygy of number k (a whole k: the New Moon, k + 0.5: the Full Moon;
// k = 0 is the New Moon of 2000 January 6): the instant of greatest eclipse (54.1 and the
// corrections after it), gamma and u, and whether the Moon is near enough a node for an
// eclipse (|sin F| <= 0.36).
struct SyzygyShadow {
    JulianDay Dynamical; // Julian Ephemeris Day of greatest eclipse
    double Gamma;        // Earth radii
    double U;            // Earth radii
    bool NearNode;
};
SyzygyShadow ShadowAtSyzygy(double k);

// The eclipse at the syzygy of number k (a whole k: the New Moon, k + 0.5: the Full Moon;
// k = 0 is the New Moon of 2000 January 6), when there is one.
bool EclipseAtSyzygy(double k, Eclipse& eclipse);

// The first eclipse of the body whose greatest eclipse is not earlier than the UT Julian
// day jd.
Eclipse NextEclipse(JulianDay jd, EclipseBody body);

// The first eclipse of either body whose greatest eclipse is not earlier than jd.
Eclipse NextEclipse(JulianDay jd);

// The Moon's altitude (degrees, topocentric, without refraction) at the UT instant, for a
// place at west-positive longitude and north latitude (degrees), and whether its upper limb
// is above the horizon there (the altitude of moonrise and moonset).
struct MoonAltitude {
    double Altitude;
    bool Up;
};
MoonAltitude MoonAltitudeAt(JulianDay jd, double longitude, double latitude);
