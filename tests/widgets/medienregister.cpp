// Run by CTest before the tests of the windows that play the acknowledgements music. GStreamer builds its
// plugin registry the first time a program plays media; on a fresh machine those tests, started together,
// would all build it at the same moment. This program builds it first, alone, by loading the music once.
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QMediaPlayer spieler;
    QAudioOutput ausgabe;
    spieler.setAudioOutput(&ausgabe);
    QObject::connect(&spieler, &QMediaPlayer::mediaStatusChanged, &app, [](QMediaPlayer::MediaStatus s) {
        if (s != QMediaPlayer::NoMedia && s != QMediaPlayer::LoadingMedia)
            QCoreApplication::quit();
    });
    // A failure is told in one line; the registry is built all the same.
    QObject::connect(&spieler, &QMediaPlayer::errorOccurred, &app,
                     [](QMediaPlayer::Error, const QString& text) {
                         std::fprintf(stderr, "medienregister: the music could not be loaded: %s\n",
                                      qPrintable(text));
                         QCoreApplication::quit();
                     });
    QTimer::singleShot(60000, &app, [] {
        std::fprintf(stderr, "medienregister: the music was not loaded within a minute\n");
        QCoreApplication::quit();
    });
    spieler.setSource(
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Audio.mp3")));
    app.exec();
    // Only a preparation: whether the music could be loaded is for the tests to say.
    return 0;
}
