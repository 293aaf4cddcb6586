// The program's wave sounds through Qt Multimedia, made when the first is played (a desktop
// that never hears one never loads the sound backend). One sound plays at a time: a new one
// stops the one playing. A sound that is missing or cannot be played gives the desktop's
// beep instead, unless silence was asked for.
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

class SoundPlayer : public QObject {
    Q_OBJECT

  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the wave file name (a bare name is looked up as a data file). Returns whether it
    // was found and started.
    bool Play(const QString& name, bool beepWhenUnplayable);

  signals:
    // A wave file (its full path) started playing.
    void Started(const QString& path);

  private:
    void Stop();
    QSoundEffect* playing_ = nullptr;
};
