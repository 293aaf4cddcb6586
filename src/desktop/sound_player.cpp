#include "desktop/sound_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/data_files.h"

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    // Qt loads a wave on a thread of its own, and a sample not yet loaded when its effect
    // goes away is never freed; so the end lets the load finish first. A short wave loads
    // in milliseconds; the wait is bounded.
    constexpr qint64 LongestLoadWait = 2000; // milliseconds
    if (playing_ != nullptr) {
        QElapsedTimer waited;
        waited.start();
        while (playing_->status() != QSoundEffect::Ready &&
               playing_->status() != QSoundEffect::Error && waited.elapsed() < LongestLoadWait) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    Stop();
}

void SoundPlayer::Stop() {
    if (playing_ != nullptr) {
        playing_->stop();
        playing_->deleteLater();
        playing_ = nullptr;
    }
}

bool SoundPlayer::Play(const QString& name, bool beepWhenUnplayable) {
    Stop();
    const std::string path = FindDataFile(name.toStdString());
    if (path.empty()) {
        if (beepWhenUnplayable) {
            QApplication::beep();
        }
        return false;
    }
    playing_ = new QSoundEffect(this);
    QSoundEffect* sound = playing_;
    connect(sound, &QSoundEffect::statusChanged, this, [sound, beepWhenUnplayable] {
        if (sound->status() == QSoundEffect::Error && beepWhenUnplayable) {
            QApplication::beep();
        }
    });
    sound->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    sound->play();
    emit Started(QString::fromStdString(path));
    return true;
}
