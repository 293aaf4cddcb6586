// Announcements on a private session bus (a dbus-daemon of the test's own) with a small
// notification server of the test's own on it: the applet ticks through the evening of the
// Full Moon of 22 June 2024 in Ithaca, NY and the server receives exactly one notification
// for the moonrise and one for the Full Moon. With no service on the bus, nothing fails.
//
// Independent times (UT): Full Moon 01:08 (U.S. Naval Observatory); moonrise 01:07:23, from
//   python3 -c "import ephem; o = ephem.Observer(); o.lon = '-76:29.4'; o.lat = '42:26.4';
//   o.elevation = 0; o.pressure = 0; o.horizon = '-0:34'; o.date = '2024/6/22';
//   print(o.next_rising(ephem.Moon()))"
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QVariantMap>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scoped_environment.h"
#include "reports/sky_day.h" // ShownSeconds
#include "settings/desktop_options.h"
#include "window/shell_fixture.h"

namespace {

constexpr int FullMoonSeconds = 1 * 3600 + 8 * 60;      // 01:08 UT
constexpr int MoonriseSeconds = 1 * 3600 + 7 * 60 + 23; // 01:07:23 UT
constexpr int ReplyWaitMs = 5000;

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
        std::lock_guard lock(mutex);
        received.push_back(notice);
        connection.send(message.createReply(QVariant::fromValue(uint(received.size()))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<ReceivedNotice> Received() {
        std::lock_guard lock(mutex);
        return received;
    }

  private:
    std::mutex mutex;
    std::vector<ReceivedNotice> received;
};

class DesktopNoticeTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_FALSE(bus.Address.empty()) << "dbus-daemon did not start";
        // Ithaca at sea level on Greenwich time, so the local day is the UT day.
        WriteSettings([](Settings& settings) {
            settings.TimeZoneSelection = 0;
            settings.YourDST = 0;
            settings.LLAltitudeNum = 0;
        });
        DesktopOptions options{MoonSeenAutomatically, 1, 1, 15, 0, 15, 0, 15, 0, 0};
        ASSERT_TRUE(SaveDesktopOptions(options, IniPath().c_str()));
        FixClockAt(LocalMoment(2024, 6, 22, 0, 30, 0));
    }

    // Ticks once a minute from 00:31 to 01:30 as the minimized applet does.
    void TickThroughTheEvening() {
        for (int minute = 31; minute <= 90; ++minute) {
            TickAt(2024, 6, 22, minute / 60, minute % 60, 0);
            RunMessagesFor(0);
        }
    }

    PrivateSessionBus bus;
    ScopedEnvironment busAddress{"DBUS_SESSION_BUS_ADDRESS", bus.Address.c_str()};
};

TEST_F(DesktopNoticeTest, OneNotificationForTheMoonriseAndOneForTheFullMoon) {
    const QString serverName = "tidewell-test-notification-server";
    QDBusConnection connection =
        QDBusConnection::connectToBus(QString::fromStdString(bus.Address), serverName);
    ASSERT_TRUE(connection.isConnected());
    NotificationServer server;
    ASSERT_TRUE(connection.registerVirtualObject("/org/freedesktop/Notifications", &server));
    ASSERT_TRUE(connection.registerService("org.freedesktop.Notifications"));

    Start();
    TickThroughTheEvening();
    RunMessagesUntil([&server] { return server.Received().size() >= 2; }, ReplyWaitMs);
    RunMessagesFor(100); // nothing more comes
    const std::vector<ReceivedNotice> received = server.Received();
    ASSERT_EQ(received.size(), 2u);

    EXPECT_EQ(received[0].Summary, "Moonrise in 15 minutes");
    const std::string moonrise = received[0].Body.toStdString();
    ASSERT_EQ(moonrise.rfind("Moonrise at ", 0), 0u) << moonrise;
    EXPECT_NEAR(ShownSeconds(moonrise.substr(12)), MoonriseSeconds, 120) << moonrise;
    EXPECT_EQ(received[0].PictureWidth, 0); // only phases carry the Moon's picture

    EXPECT_EQ(received[1].Summary, "Full Moon now");
    const std::string fullMoon = received[1].Body.toStdString();
    ASSERT_EQ(fullMoon.rfind("Full Moon at ", 0), 0u) << fullMoon;
    EXPECT_NEAR(ShownSeconds(fullMoon.substr(13)), FullMoonSeconds, 180) << fullMoon;
    // The picture: the icon enlarged twice, the full Moon lit white left of the clock's hands.
    ASSERT_EQ(received[1].PictureWidth, 72);
    ASSERT_EQ(received[1].PictureHeight, 72);
    const int leftOfCentre = (36 * 72 + 16) * 4; // icon pixel (8, 18)
    ASSERT_GE(received[1].PictureBytes.size(), leftOfCentre + 4);
    EXPECT_EQ(QByteArray(received[1].PictureBytes.constData() + leftOfCentre, 4),
              QByteArray("\xFF\xFF\xFF\xFF", 4));

    EXPECT_TRUE(TakeMessageBoxes().empty());
    connection.unregisterService("org.freedesktop.Notifications");
    connection.unregisterObject("/org/freedesktop/Notifications");
    QDBusConnection::disconnectFromBus(serverName);
}

TEST_F(DesktopNoticeTest, WithoutAServiceNothingFailsAndEachEventCountsAsAnnounced) {
    Start();
    TickThroughTheEvening();
    RunMessagesFor(300); // the bus's answers come
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_GT(app.Announced.Last[static_cast<int>(SkyEvent::Phase)], 0);
    EXPECT_GT(app.Announced.Last[static_cast<int>(SkyEvent::Moonrise)], 0);
    AnnouncedEvents saved{};
    LoadAnnouncedEvents(saved, IniPath().c_str());
    EXPECT_EQ(saved.Last[static_cast<int>(SkyEvent::Phase)],
              app.Announced.Last[static_cast<int>(SkyEvent::Phase)]);
}

} // namespace
