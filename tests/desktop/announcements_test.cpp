// Announcements on a private session bus (a dbus-daemon of the test's own) with a small
// notification server of the test's own on it: the applet ticks through the evening of the
// Full Moon of 22 June 2024 in Ithaca, NY and the server receives exactly one notification
// for the moonrise and one for the Full Moon, the latter with the Moon drawn at 72 pixels.
// With no service on the bus, nothing fails and the events count as announced.
//
// Independent times (UT): Full Moon 01:08 (U.S. Naval Observatory); moonrise 01:07:23, from
//   python3 -c "import ephem; o = ephem.Observer(); o.lon = '-76:29.4'; o.lat = '42:26.4';
//   o.elevation = 0; o.pressure = 0; o.horizon = '-0:34'; o.date = '2024/6/22';
//   print(o.next_rising(ephem.Moon()))"
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QVariantMap>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "desktop/applet.h"
#include "desktop_application.h"
#include "platform/clock_source.h"
#include "platform/scoped_environment.h"
#include "platform/temporary_directory.h"
#include "reports/sky_day.h" // ShownSeconds

namespace {

constexpr std::time_t kDay = 1719014400;                // 2024-06-22 00:00 UT
constexpr int FullMoonSeconds = 1 * 3600 + 8 * 60;      // 01:08 UT
constexpr int MoonriseSeconds = 1 * 3600 + 7 * 60 + 23; // 01:07:23 UT
constexpr int ReplyWaitMs = 5000;

void ProcessEventsFor(int milliseconds, const std::function<bool()>& done = nullptr) {
    QElapsedTimer waited;
    waited.start();
    while (!(done && done()) && waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// A session bus daemon of the test's own, ended with the test.
class PrivateSessionBus {
  public:
    PrivateSessionBus() {
        std::FILE* output =
            popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        char address[512] = {};
        long pid = 0;
        if (output != nullptr && std::fgets(address, sizeof address, output) != nullptr &&
            std::fscanf(output, "%ld", &pid) == 1) {
            Address = address;
            Address.erase(Address.find_last_not_of('\n') + 1);
            Pid = static_cast<pid_t>(pid);
        }
        if (output != nullptr) {
            pclose(output);
        }
    }
    ~PrivateSessionBus() {
        if (Pid > 0) {
            kill(Pid, SIGTERM);
        }
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    std::string Address;
    pid_t Pid = 0;
};

struct ReceivedNotice {
    QString Summary;
    QString Body;
    int PictureWidth = 0;
    int PictureHeight = 0;
    QByteArray PictureBytes; // RGBA
};

// org.freedesktop.Notifications at its path: records each Notify call and answers it.
class NotificationServer : public QDBusVirtualObject {
  public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "Notify") {
            return false;
        }
        const QList<QVariant> arguments = message.arguments();
        ReceivedNotice notice;
        notice.Summary = arguments.value(3).toString();
        notice.Body = arguments.value(4).toString();
        const QVariantMap hints =
            qdbus_cast<QVariantMap>(arguments.value(6).value<QDBusArgument>());
        if (hints.contains("image-data")) {
            const QDBusArgument image = hints.value("image-data").value<QDBusArgument>();
            int stride = 0, bits = 0, channels = 0;
            bool alpha = false;
            image.beginStructure();
            image >> notice.PictureWidth >> notice.PictureHeight >> stride >> alpha >> bits >>
                channels >> notice.PictureBytes;
            image.endStructure();
        }
        Received.push_back(notice);
        connection.send(message.createReply(QVariant::fromValue(uint(Received.size()))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<ReceivedNotice> Received;
};

class AnnouncementsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address.empty()) << "dbus-daemon did not start";
        // Ithaca at sea level on Greenwich time, so the local day is the UT day; moonrise
        // announced 15 minutes ahead, and the phases.
        WriteFileBytes(iniPath, "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n"
                                "TimeZoneSelection=0\r\nYourDST=0\r\nLLAltitudeNum=0\r\n"
                                "[Notifications]\r\nNotifyPhases=1\r\nNotifyMoonrise=1\r\n"
                                "MoonriseLead=15\r\n");
        FixClockAt(kDay + 30 * 60);
    }
    void TearDown() override { UseSystemClock(); }

    // Ticks once a minute from 00:31 to 01:30 as the applet does with only its icon shown.
    void TickThroughTheEvening(Applet& applet) {
        for (int minute = 31; minute <= 90; ++minute) {
            FixClockAt(kDay + minute * 60);
            applet.Tick();
            ProcessEventsFor(0);
        }
    }

    PrivateSessionBus bus;
    ScopedEnvironment busAddress{"DBUS_SESSION_BUS_ADDRESS", bus.Address.c_str()};
    TemporaryDirectory home;
    std::string iniPath = home.File("TIDEWELL.INI");
};

TEST_F(AnnouncementsTest, OneNotificationForTheMoonriseAndOneForTheFullMoon) {
    const QString serverName = "tidewell-test-notification-server";
    QDBusConnection connection =
        QDBusConnection::connectToBus(QString::fromStdString(bus.Address), serverName);
    ASSERT_TRUE(connection.isConnected());
    NotificationServer server;
    ASSERT_TRUE(connection.registerVirtualObject("/org/freedesktop/Notifications", &server));
    ASSERT_TRUE(connection.registerService("org.freedesktop.Notifications"));

    {
        Applet applet(iniPath);
        ASSERT_TRUE(applet.Start());
        TickThroughTheEvening(applet);
        ProcessEventsFor(ReplyWaitMs, [&server] { return server.Received.size() >= 2; });
        ProcessEventsFor(100); // nothing more comes
    }
    ASSERT_EQ(server.Received.size(), 2u);

    EXPECT_EQ(server.Received[0].Summary, "Moonrise in 15 minutes");
    const std::string moonrise = server.Received[0].Body.toStdString();
    ASSERT_EQ(moonrise.rfind("Moonrise at ", 0), 0u) << moonrise;
    EXPECT_NEAR(ShownSeconds(moonrise.substr(12)), MoonriseSeconds, 120) << moonrise;
    EXPECT_EQ(server.Received[0].PictureWidth, 0); // only phases carry the Moon's picture

    const ReceivedNotice& fullMoon = server.Received[1];
    EXPECT_EQ(fullMoon.Summary, "Full Moon now");
    const std::string body = fullMoon.Body.toStdString();
    ASSERT_EQ(body.rfind("Full Moon at ", 0), 0u) << body;
    EXPECT_NEAR(ShownSeconds(body.substr(13)), FullMoonSeconds, 180) << body;
    // The picture, drawn at 72 pixels: the full Moon lit white left of the clock's hands.
    ASSERT_EQ(fullMoon.PictureWidth, 72);
    ASSERT_EQ(fullMoon.PictureHeight, 72);
    const int leftOfCentre = (36 * 72 + 16) * 4; // pixel (16, 36)
    ASSERT_GE(fullMoon.PictureBytes.size(), leftOfCentre + 4);
    EXPECT_EQ(QByteArray(fullMoon.PictureBytes.constData() + leftOfCentre, 4),
              QByteArray("\xFF\xFF\xFF\xFF", 4));

    connection.unregisterService("org.freedesktop.Notifications");
    connection.unregisterObject("/org/freedesktop/Notifications");
    QDBusConnection::disconnectFromBus(serverName);
}

TEST_F(AnnouncementsTest, WithoutAServiceNothingFailsAndEachEventCountsAsAnnounced) {
    Applet applet(iniPath);
    ASSERT_TRUE(applet.Start());
    TickThroughTheEvening(applet);
    ProcessEventsFor(300); // the bus's answers come
    const AnnouncedEvents& announced = applet.Records().Announced;
    EXPECT_GT(announced.Last[static_cast<int>(SkyEvent::Phase)], 0);
    EXPECT_GT(announced.Last[static_cast<int>(SkyEvent::Moonrise)], 0);
    AnnouncedEvents saved{};
    LoadAnnouncedEvents(saved, iniPath.c_str());
    EXPECT_EQ(saved.Last[static_cast<int>(SkyEvent::Phase)],
              announced.Last[static_cast<int>(SkyEvent::Phase)]);
}

} // namespace
