#include "desktop/applet.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "desktop/applet_tray.h"
#include "desktop/clock_change_watch.h"
#include "desktop/desktop_notifier.h"
#include "desktop/end_signals.h"
#include "desktop/help_viewer.h"
#include "desktop/icon_window.h"
#include "desktop/option_dialogs.h"
#include "desktop/page_place.h"
#include "desktop/page_window.h"
#include "desktop/pictures.h"
#include "desktop/single_instance.h"
#include "desktop/sound_player.h"
#include "desktop/tick_schedule.h"
#include "platform/private_profile.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/picture_icon.h"
#include "settings/greetings.h"
#include "settings/ini_path.h"
#include "settings/settings_file.h"
#include "settings/settings_file_problem.h"

namespace {

constexpr const char* kCaption = "Tidewell";

// Where the icon stands when its place is not preserved: near the screen's bottom-left
// corner, with room for its title below.
constexpr int kIconMargin = 8;        // pixels from the screen's left edge
constexpr int kIconRoomForTitle = 48; // pixels kept free below the picture

// How long the page must stay put after a move or resize before its place is kept.
constexpr int kPageSettleMilliseconds = 500;

// How long the end waits for the notification service to take a failed save's notice.
constexpr int kEndNoticeMilliseconds = 1000;

// The side of a phase's picture in its notification, pixels.
constexpr int kNoticePictureSide = 72;

// The folder the settings file goes in exists before the first save (the user's
// configuration folder is new on a first run). A folder that cannot be made shows up as the
// save's own warning.
void MakeSettingsFolder(const std::string& iniPath) {
    const std::filesystem::path folder = std::filesystem::path(iniPath).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
}

// Why the settings file cannot be written, as the user is told: "TIDEWELL.INI is marked as
// Read-Only" when the file or its folder may not be written, the file and the reason
// otherwise (a full disk, ...).
QString SaveFailureText(const std::string& iniPath, int error) {
    const QString consequence = "\n    Your changes cannot be saved";
    if (IsReadOnlyError(error)) {
        return "TIDEWELL.INI is marked as Read-Only" + consequence;
    }
    return QString::fromStdString(iniPath) +
           " cannot be written: " + QString::fromStdString(DescribeSettingsFileError(error)) +
           consequence;
}

// Saves every setting; a failure is told in a box over parent, with the default beep. The
// settings in memory stay as they are.
void SaveWithWarning(const AppletRecords& records, QWidget* parent) {
    if (SaveSettings(records.UserSettings, records.IniPath.c_str()) != 0) {
        const QString text = SaveFailureText(records.IniPath, errno);
        QApplication::beep();
        QMessageBox::information(parent, kCaption, text);
    }
}

QRect ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

void KeepOnTop(QWidget& widget, bool onTop) {
    if (widget.testAttribute(Qt::WA_WState_Created) &&
        widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    const bool wasVisible = widget.isVisible();
    widget.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        widget.show(); // changing the flags hides a window
    }
}

} // namespace

Applet::Applet(const std::string& iniPath) {
    records_.IniPath = iniPath.empty() ? LocateIniPath() : iniPath;
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &Applet::Tick);
    pageKeeping_.setSingleShot(true);
    pageKeeping_.setInterval(kPageSettleMilliseconds);
    connect(&pageKeeping_, &QTimer::timeout, this, &Applet::KeepPage);

    auto* endSignals = new EndSignals(this);
    connect(endSignals, &EndSignals::Arrived, this, &Applet::End);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& /*manager*/) { End(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Applet::End);
    instance_ = new SingleInstance(this);
    connect(instance_, &SingleInstance::PageAsked, this, &Applet::ShowPage);
    notifier_ = new DesktopNotifier(this);
    sound_ = new SoundPlayer(this);
}

Applet::~Applet() {
    // The tray icon holds the tray's menu, which goes before the children do.
    delete tray_;
}

bool Applet::Start() {
    if (!instance_->Claim(records_.IniPath)) {
        return false;
    }
    MakeSettingsFolder(records_.IniPath);
    GreetAndLoad();
    if (ending_) {
        return false;
    }
    MakeWindows();
    RefreshRecords(records_);
    icon_->PlaceAt(StartingIconPlace());
    Redraw(true, true);
    icon_->show();
    auto* clockWatch = new ClockChangeWatch(this);
    connect(clockWatch, &ClockChangeWatch::ClockSet, this, [this] {
        RefreshRecords(records_);
        Redraw(true, true);
    });
    started_ = true;
    ScheduleTick();
    return true;
}

// A first run is welcomed with the file's full path, a file from an older version
// congratulated on the upgrade; either way the general options dialog follows. A file that
// exists but cannot be read or written is named in one message saying what is wrong, and
// no one is greeted, since no choice made now could be kept.
void Applet::GreetAndLoad() {
    const std::string& iniPath = records_.IniPath;
    const bool firstRun = access(iniPath.c_str(), F_OK) != 0;
    LoadRecords(records_);
    if (firstRun) {
        sound_->Play(WelcomeSound, true);
        QMessageBox::information(nullptr, WelcomeCaption,
                                 QString::fromStdString(WelcomeText(iniPath)));
        AskForSettings();
        return;
    }
    const int readError = ProfileFileError(iniPath.c_str(), false);
    const int writeError = readError != 0 ? 0 : ProfileFileError(iniPath.c_str(), true);
    if (readError != 0 || writeError != 0) {
        QMessageBox::warning(
            nullptr, kCaption,
            QString::fromStdString(SettingsFileProblemText(iniPath, readError, writeError)));
        return;
    }
    if (WrittenByOlderVersion(records_.UserSettings)) {
        sound_->Play(UpgradeSound, true);
        QMessageBox::information(nullptr, kCaption, UpgradeText);
        AskForSettings();
    }
}

// Confirmed or not, the settings are saved (the defaults on a first run), so that the file
// holds the current version afterwards and the greeting does not come back.
void Applet::AskForSettings() {
    if (ending_) {
        return;
    }
    const bool confirmed = RunOptionDialog(MenuCommand::GeneralOptions, records_, nullptr);
    if (ending_) {
        return;
    }
    if (confirmed) {
        records_.UserSettings.VersionMajor = ProgramVersionMajor;
        records_.UserSettings.VersionMinor = ProgramVersionMinor;
    }
    SaveWithWarning(records_, nullptr);
    LoadRecords(records_);
}

void Applet::MakeWindows() {
    const auto run = [this](MenuCommand command) { Run(command); };
    menu_.reset(BuildAppletMenu(false, run));
    trayMenu_.reset(BuildAppletMenu(true, run));
    icon_ = std::make_unique<IconWindow>(menu_.get());
    page_ = std::make_unique<PageWindow>(records_, menu_.get());
    page_->setGeometry(KeptPagePlace(records_.IniPath).value_or(DefaultPagePlace(ScreenArea())));
    tray_ = new AppletTray(trayMenu_.get(), this);
    notifier_->SetFallback(
        [this](const QString& summary, const QString& body, const QImage& picture) {
            tray_->ShowMessage(summary, body, PictureIcon(picture));
        });
    connect(icon_.get(), &IconWindow::PageRequested, this, &Applet::ShowPage);
    connect(icon_.get(), &IconWindow::Moved, this, &Applet::IconMoved);
    connect(page_.get(), &PageWindow::IconRequested, this, &Applet::ShowIcon);
    connect(page_.get(), &PageWindow::PlaceChanged, this, [this] {
        if (PageShown()) {
            pageKeeping_.start();
        }
    });
    connect(tray_, &AppletTray::Clicked, this, &Applet::TogglePage);
    const bool onTop = records_.UserSettings.AlwaysOnTop != 0;
    KeepOnTop(*icon_, onTop);
    KeepOnTop(*page_, onTop);
}

QPoint Applet::StartingIconPlace() const {
    const Settings& settings = records_.UserSettings;
    if (settings.SaveIconPos != 0) {
        return QPoint(settings.IconXPos, settings.IconYPos);
    }
    const QRect screen = ScreenArea();
    return QPoint(screen.left() + kIconMargin, screen.bottom() + 1 - IconSide - kIconRoomForTitle);
}

bool Applet::PageShown() const {
    return page_ != nullptr && page_->isVisible() && !page_->isMinimized();
}

void Applet::ShowPage() {
    if (!started_ || ending_) {
        return;
    }
    DescribeNow(records_);
    icon_->hide();
    // A page minimized by the desktop was hidden as it was; its state is set back now.
    page_->setWindowState(page_->windowState() & ~Qt::WindowMinimized);
    page_->FitToLines();
    page_->show();
    page_->raise();
    page_->activateWindow();
    KeepPage();
    ScheduleTick();
}

void Applet::ShowIcon() {
    if (!started_ || ending_) {
        return;
    }
    if (page_->isVisible()) {
        KeepPage();
        page_->hide();
    }
    icon_->show();
    ScheduleTick();
}

void Applet::TogglePage() {
    if (PageShown()) {
        ShowIcon();
    } else {
        ShowPage();
    }
}

void Applet::KeepPage() {
    pageKeeping_.stop();
    if (page_->isVisible() && page_->windowState() == Qt::WindowNoState) {
        KeepPagePlace(records_.IniPath, page_->geometry());
    }
}

void Applet::ScheduleTick() {
    tickPeriodSeconds_ = PageShown() ? PageTickSeconds : IconTickSeconds;
    tick_.start(MillisecondsToNextTick(QDateTime::currentMSecsSinceEpoch(), tickPeriodSeconds_));
}

void Applet::Tick() {
    if (ending_) {
        return;
    }
    const TickOutcome outcome = TickRecords(records_, PageShown());
    Redraw(outcome.PictureChanged, outcome.TitleChanged);
    Announce();
    ScheduleTick();
}

void Applet::Redraw(bool pictureChanged, bool titleChanged) {
    if (titleChanged) {
        const QString title = AnsiToUnicode(records_.Title.IconTitleText);
        icon_->SetTitle(title);
        page_->setWindowTitle(title);
        tray_->SetToolTip(title);
    }
    if (pictureChanged) {
        const QImage picture = IconPicture(records_, icon_->devicePixelRatioF());
        icon_->SetPicture(picture);
        const QIcon windowIcon = PictureIcon(picture);
        page_->setWindowIcon(windowIcon);
        tray_->SetIcon(windowIcon);
    }
    if (PageShown()) {
        page_->update();
    }
}

void Applet::Announce() {
    for (const Announcement& due : TakeDueAnnouncements(records_)) {
        const QImage picture = due.Event == SkyEvent::Phase
                                   ? PhasePicture(records_, due.OrbitPosition, kNoticePictureSide)
                                   : QImage();
        notifier_->Notify(AnsiToUnicode(due.Summary), AnsiToUnicode(due.Body), picture);
    }
}

QWidget* Applet::DialogParent() {
    return PageShown() ? static_cast<QWidget*>(page_.get()) : nullptr;
}

void Applet::Run(MenuCommand command) {
    switch (command) {
    case MenuCommand::GeneralOptions:
    case MenuCommand::Location:
    case MenuCommand::ClockOptions:
    case MenuCommand::Notifications:
        OpenDialog(command);
        break;
    case MenuCommand::Help:
        ShowHelp(DialogParent());
        break;
    case MenuCommand::SunAndMoonInfo:
    case MenuCommand::ShowPage:
        ShowPage();
        break;
    case MenuCommand::Close:
        End();
        break;
    }
}

void Applet::OpenDialog(MenuCommand command) {
    const bool confirmed = RunOptionDialog(command, records_, DialogParent());
    if (!confirmed || ending_) {
        return;
    }
    if (records_.UserSettings.SaveIconPos != 0) {
        records_.UserSettings.IconXPos = static_cast<int16_t>(icon_->PicturePosition().x());
        records_.UserSettings.IconYPos = static_cast<int16_t>(icon_->PicturePosition().y());
    }
    SaveWithWarning(records_, DialogParent());
    SaveDesktopOptions(records_.Desktop, records_.IniPath.c_str());
    SettingsChanged();
    sound_->Play(ConfirmSound(command), false);
}

void Applet::SettingsChanged() {
    RefreshRecords(records_);
    const bool onTop = records_.UserSettings.AlwaysOnTop != 0;
    KeepOnTop(*icon_, onTop);
    KeepOnTop(*page_, onTop);
    if (PageShown()) {
        page_->FitToLines();
    }
    Redraw(true, true);
    ScheduleTick();
}

// With the icon's place preserved, a moved icon is saved at once, so that the next start
// finds it there however this run ends.
void Applet::IconMoved(QPoint picturePosition) {
    Settings& settings = records_.UserSettings;
    if (settings.SaveIconPos == 0) {
        return;
    }
    settings.IconXPos = static_cast<int16_t>(picturePosition.x());
    settings.IconYPos = static_cast<int16_t>(picturePosition.y());
    SaveSettings(settings, records_.IniPath.c_str());
}

void Applet::End() {
    if (ending_) {
        return;
    }
    ending_ = true;
    tick_.stop();
    Settings& settings = records_.UserSettings;
    if (started_) {
        KeepPage();
        if (settings.SaveIconPos != 0) {
            settings.IconXPos = static_cast<int16_t>(icon_->PicturePosition().x());
            settings.IconYPos = static_cast<int16_t>(icon_->PicturePosition().y());
            if (SaveSettings(settings, records_.IniPath.c_str()) != 0) {
                const QString text = SaveFailureText(records_.IniPath, errno);
                std::fprintf(stderr, "tidewell: %s\n", text.simplified().toLocal8Bit().constData());
                DesktopNotifier::NotifyAndWait(kCaption, text, kEndNoticeMilliseconds);
            }
        }
    }
    // Every event loop ends, a dialog's or a message box's too.
    QCoreApplication::exit(0);
}
