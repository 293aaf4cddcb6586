// Implements sound.h with Qt Multimedia: one sound effect plays at a time.
#include "platform/sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/data_files.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/desktop_requests.h"
#include "platform/qt/platform_reset.h"

namespace {

QSoundEffect*& PlayingSound() {
    static QSoundEffect* sound = nullptr;
    return sound;
}

// Stops the sound effect playing, if any, and lets Qt delete it.
void ForgetPlayingSound() {
    if (QSoundEffect* sound = PlayingSound()) {
        sound->stop();
        sound->deleteLater();
        PlayingSound() = nullptr;
    }
}

} // namespace

void StopPlayingSound() {
    // Qt loads a wave on a thread of its own, and a sample not yet loaded (or not yet even
    // started) when its effect and the application go away is never freed; so the end lets
    // the load finish first. A short wave loads in milliseconds; the wait is bounded.
    constexpr qint64 LongestLoadWait = 2000; // milliseconds
    if (QSoundEffect* sound = PlayingSound()) {
        QElapsedTimer waited;
        waited.start();
        while (sound->status() != QSoundEffect::Ready && sound->status() != QSoundEffect::Error &&
               waited.elapsed() < LongestLoadWait) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    ForgetPlayingSound();
}

bool sndPlaySound(const char* name, unsigned flags) {
    const bool beepInstead = (flags & SND_NODEFAULT) == 0;
    ForgetPlayingSound();
    if (name == nullptr) {
        return true;
    }
    const std::string path = FindDataFile(AnsiToUnicode(name).toStdString());
    if (path.empty()) {
        if (beepInstead) {
            BeepOnDesktop();
        }
        return false;
    }
    NoteSoundStarted(path);
    auto* sound = new QSoundEffect();
    QObject::connect(sound, &QSoundEffect::statusChanged, sound, [sound, beepInstead] {
        if (sound->status() == QSoundEffect::Error && beepInstead) {
            BeepOnDesktop();
        }
    });
    sound->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    sound->play();
    PlayingSound() = sound;
    return true;
}
