// Implements sound.h with Qt Multimedia: one sound effect plays at a time.
#include "platform/sound.h"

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

} // namespace

void StopPlayingSound() {
    if (QSoundEffect* sound = PlayingSound()) {
        sound->stop();
        sound->deleteLater();
        PlayingSound() = nullptr;
    }
}

bool sndPlaySound(const char* name, unsigned flags) {
    const bool beepInstead = (flags & SND_NODEFAULT) == 0;
    StopPlayingSound();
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
