/*
 * Checks the word tables that turn a place in the sky into report words. Azimuths fall into
 * sixteen compass rows and altitudes into seven height bands, and the band's word comes from an
 * east list or a west list. SkyPositionText joins the two words into a phrase, and
 * SkyCoordinatesText prints both angles to one decimal.
 */
#include <gtest/gtest.h>

#include "reports/sky_texts.h"
#include "reports/sky_vocabulary.h"

TEST(Compass, BoundariesBelongToTheRowClockwise) {
    struct Case {
        double Azimuth;
        const char* Word;
    };
    // Each row is 22.5 degrees wide and centred on its direction, so a boundary belongs to the row
    // clockwise of it: 11.25 opens NNE, and 348.75 plus 11.25 reaches 360 and wraps to North
    // (index 0). Azimuths of 360 and -1 are expected to fold to North as well.
    const Case cases[] = {{0, "North"},      {11.2499, "North"}, {11.25, "NNE"}, {45, "Northeast"},
                          {56.25, "ENE"},    {90, "East"},       {112.5, "ESE"}, {135, "Southeast"},
                          {157.5, "SSE"},    {180, "South"},     {202.5, "SSW"}, {225, "Southwest"},
                          {247.5, "WSW"},    {270, "West"},      {292.5, "WNW"}, {315, "Northwest"},
                          {348.7499, "NNW"}, {348.75, "North"},  {355, "North"}, {359.99, "North"},
                          {360, "North"},    {-1, "North"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(CompassWord(c.Azimuth), c.Word) << c.Azimuth;
    }
    EXPECT_EQ(CompassIndex(348.7499), 15);
    EXPECT_EQ(CompassIndex(348.75), 0);
}

TEST(Height, InclusiveLimitsAndFoldingAboveTheZenith) {
    struct Case {
        double Altitude;
        uint8_t Index;
    };
    // Each band includes its upper limit, so 10 is still band 0 and 10.0001 is band 1. Altitudes
    // past 90 fold back: 95 counts as 85 and lands in band 6, and 175 counts as 5 and lands in
    // band 0.
    const Case cases[] = {{-5, 0}, {0, 0},  {10, 0},      {10.0001, 1}, {20, 1}, {30, 2}, {50, 3},
                          {65, 4}, {80, 5}, {80.0001, 6}, {90, 6},      {95, 6}, {175, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(HeightIndex(c.Altitude), c.Index) << c.Altitude;
    }
}

TEST(Height, WordsOfTheEastAndWestLists) {
    // The lowest band reads Rising for azimuths below 180 and Setting from 180 on. The transit
    // height uses the eastern list.
    EXPECT_STREQ(HeightWord(179.9, 5), "Rising");
    EXPECT_STREQ(HeightWord(180, 5), "Setting");
    EXPECT_STREQ(HeightWord(100, 15), "Very Low");
    EXPECT_STREQ(HeightWord(260, 25), "Low");
    EXPECT_STREQ(HeightWord(200, 40), "Mid-Sky");
    EXPECT_STREQ(HeightWord(120, 60), "High");
    EXPECT_STREQ(HeightWord(250, 70), "Very High");
    EXPECT_STREQ(HeightWord(250, 85), "Overhead");
    EXPECT_STREQ(TransitHeightWord(5), "Rising");
    EXPECT_STREQ(TransitHeightWord(71), "Very High");
}

TEST(SkyTexts, PositionPhrase) {
    char text[PositionTextCapacity];
    SkyPositionText(95, 6, text, sizeof text);
    EXPECT_STREQ(text, "Rising in the East");
    SkyPositionText(95, 12, text, sizeof text);
    EXPECT_STREQ(text, "Very Low in the East");
    SkyPositionText(225, 25, text, sizeof text);
    EXPECT_STREQ(text, "Low in the Southwest");
    SkyPositionText(200, 3, text, sizeof text);
    EXPECT_STREQ(text, "Setting in the SSW");
}

TEST(SkyTexts, CoordinatesWithTheDegreeByte) {
    char text[CoordinatesTextCapacity];
    SkyCoordinatesText(5.04, -0.26, text, sizeof text);
    // \xB0 is the degree sign as a single byte, and -0.26 rounds to -0.3.
    EXPECT_STREQ(text, "Azi: 5.0\xB0, Alt: -0.3\xB0");
    SkyCoordinatesText(231.0, 18.44, text, sizeof text);
    EXPECT_STREQ(text, "Azi: 231.0\xB0, Alt: 18.4\xB0");
}
