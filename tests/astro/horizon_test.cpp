/*
 * Checks the horizon helpers against fixed cases: ecliptic to equatorial at one epoch, equatorial
 * to altitude and azimuth, and refraction with its switch and near its singular altitude. Outputs
 * start at -1, so one that is never written fails.
 */
#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "astro/horizon.h"

TEST(EclipticToEquatorial, CardinalPointsAndAnOffEclipticPosition) {
    struct Case {
        const char* What;
        double Longitude, Latitude;
        double RightAscension, Declination;
    };
    const Case cases[] = {
        {"vernal equinox", 0, 0, 0, 0},
        {"summer solstice: declination is the obliquity", 90, 0, 90, 23.43781},
        {"winter solstice", 270, 0, 270, -23.43781},
        {"longitude 180, latitude 5", 180, 5, 181.99303, 4.58654},
    };
    for (const Case& c : cases) {
        double ra = -1;
        double dec = -1;
        EclipticToEquatorial(2451545.0, c.Longitude, c.Latitude, ra, dec);
        EXPECT_NEAR(ra, c.RightAscension, 5e-6) << c.What;
        EXPECT_NEAR(dec, c.Declination, 5e-6) << c.What;
    }
}

TEST(EquatorialToHorizon, AltitudeAndAzimuthFromNorthThroughEast) {
    struct Case {
        const char* What;
        double RightAscension, Declination, Sidereal, Longitude, Latitude;
        double Altitude, Azimuth, Tolerance;
    };
    // The hour angle is sidereal - longitude - right ascension, so longitude counts westward, as
    // Washington's 77.0656 does. For the meridian rows, 150 - 50 - 100 = 0, and declinations 60
    // and 20 at latitude 40 both culminate at 90 - 20 = 70.
    const Case cases[] = {
        {"Venus from Washington", 347.3193375, -6.719892, 128.7378734, 77.0656, 38.9213889,
         15.12429, 248.03426, 5e-6},
        // On the meridian (sidereal - longitude = right ascension): north of the zenith the
        // azimuth is 360, south of it 180.
        {"meridian, north of the zenith", 100, 60, 150, 50, 40, 70, 360, 1e-9},
        {"meridian, south of the zenith", 100, 20, 150, 50, 40, 70, 180, 1e-9},
    };
    for (const Case& c : cases) {
        double altitude = -1;
        double azimuth = -1;
        EquatorialToHorizon(c.RightAscension, c.Declination, c.Sidereal, c.Longitude, c.Latitude,
                            altitude, azimuth);
        // The meridian rows are plain geometry, so they get a tolerance of 1e-9, while Venus gets
        // half a unit of its fifth decimal.
        EXPECT_NEAR(altitude, c.Altitude, c.Tolerance) << c.What;
        EXPECT_NEAR(azimuth, c.Azimuth, c.Tolerance) << c.What;
    }
}

TEST(ApplyRefraction, AddsSaemundssonRefractionWhenSet) {
    struct Case {
        double Altitude;
        double Refracted;
        double Tolerance;
    };
    const Case cases[] = {{0, 0.48306, 5e-6},
                          {45, 45.01691, 5e-6},
                          {90, 90, 4e-10},
                          {-0.8333, -0.21503, 5e-6},
                          {-30, -30.02893, 5e-6}};
    for (const Case& c : cases) {
        EXPECT_NEAR(ApplyRefraction(c.Altitude, true), c.Refracted, c.Tolerance) << c.Altitude;
        // With the switch off, the altitude must come back bit for bit, so this is an exact
        // comparison.
        EXPECT_EQ(ApplyRefraction(c.Altitude, false), c.Altitude) << c.Altitude;
    }
}

TEST(ApplyRefraction, StaysFiniteAtThePoleOfTheFormula) {
    // At the formula's pole the altitude is expected back with no refraction added, and values a
    // hair to either side must still be finite.
    EXPECT_EQ(ApplyRefraction(-5.11, true), -5.11);
    for (const double altitude : {-5.1100000001, -5.1099999999, -5.2, -5.0}) {
        EXPECT_TRUE(std::isfinite(ApplyRefraction(altitude, true))) << altitude;
    }
}
