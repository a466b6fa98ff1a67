// Run by CTest before the tests of the windows that play the acknowledgements music. GStreamer builds its
// plugin registry the first time a program plays media; on a fresh machine those tests, started together,
// would all build it at the same moment. This program builds it first, alone, by loading the music once.
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QMediaPlayer spieler;
    QAudioOutput ausgabe;
    spieler.setAudioOutput(&ausgabe);
    QObject::connect(&spieler, &QMediaPlayer::mediaStatusChanged, &app, [](QMediaPlayer::MediaStatus s) {
        if (s != QMediaPlayer::NoMedia && s != QMediaPlayer::LoadingMedia)
            QCoreApplication::quit();
    });
    QObject::connect(&spieler, &QMediaPlayer::errorOccurred, &app, &QCoreApplication::quit);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    spieler.setSource(
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Audio.mp3")));
    app.exec();
    // Only a preparation: whether the music could be loaded is for the tests to say.
    return 0;
}
