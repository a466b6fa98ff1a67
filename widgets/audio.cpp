/*
 * Keeps one player per alias in a table that lasts for the whole program: PlayMP3 stops and drops
 * what the alias held, then starts a new player on the file and stores it, and StopMP3 takes the
 * entry out and stops it. SpieltMP3 only asks whether the alias is in the table.
 */
#include "widgets/audio.h"

#include "base/dateitest.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

namespace {

struct Wiedergabe {
    // Declared before the player, so it is destroyed after the player that uses it.
    std::unique_ptr<QAudioOutput> ausgabe = std::make_unique<QAudioOutput>();
    std::unique_ptr<QMediaPlayer> spieler = std::make_unique<QMediaPlayer>();
};

QHash<QString, std::shared_ptr<Wiedergabe>>& offen() {
    static QHash<QString, std::shared_ptr<Wiedergabe>> h;
    return h;
}

} // namespace

void PlayMP3(const QString& datei, const QString& alias) {
    if (!Existiert(datei) || !QFileInfo(datei).isFile())
        return;
    StopMP3(alias);
    auto w = std::make_shared<Wiedergabe>();
    w->spieler->setAudioOutput(w->ausgabe.get());
    w->spieler->setSource(QUrl::fromLocalFile(datei));
    w->spieler->play();
    offen().insert(alias, w);
}

void StopMP3(const QString& alias) {
    auto w = offen().take(alias);
    if (w)
        w->spieler->stop();
}

bool SpieltMP3(const QString& alias) {
    return offen().contains(alias);
}
