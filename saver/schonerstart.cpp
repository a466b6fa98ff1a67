/*
 * Turns a screensaver command line into one of four starts: password notice, preview, full screen
 * or settings dialog. Preview, full screen and settings each take a Titelsperre first and return 0
 * when another instance holds it. Settings and words are read only once the lock is held, so a
 * second instance does no reading.
 */
#include "saver/schonerstart.h"

#include "saver/befehlszeile.h"
#include "saver/frmbildschirmschoner.h"
#include "saver/frmschonereinstellungen.h"
#include "saver/kennworthinweis.h"
#include "saver/schonertitel.h"
#include "saver/schonerwortspeicher.h"
#include "saver/titelsperre.h"
#include "saver/vorschau.h"

#include <QApplication>

namespace {

constexpr int ElternPruefenMs = 250;

int Vorschau(QApplication& app, QString befehlszeile) {
    const Titelsperre sperre(SchonerVorschauTitel);
    // Another preview is already running: end quietly with 0.
    if (!sperre.erhalten())
        return 0;
    SchonerEinstellungen einstellungen;
    SchonerWortspeicher speicher;
    speicher.Initialisieren(einstellungen);
    const qint64 eltern = FensterHandleLesen(befehlszeile);
    FrmBildschirmschoner fenster(einstellungen, std::move(speicher.SchonerVokabeln), true);
    const auto groesse = VorschauEinbetten(&fenster, eltern);
    // A parent window that can't be embedded into ends the preview with 0, not with an error.
    if (!groesse)
        return 0;
    Elternwaechter waechter(eltern, *groesse, ElternPruefenMs);
    // When the parent window goes away, the preview exits with 0.
    QObject::connect(&waechter, &Elternwaechter::verschwunden, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

int Vollbild(QApplication& app) {
    const Titelsperre sperre(SchonerTitel);
    if (!sperre.erhalten())
        return 0;
    SchonerEinstellungen einstellungen;
    SchonerWortspeicher speicher;
    speicher.Initialisieren(einstellungen);
    FrmBildschirmschoner fenster(einstellungen, std::move(speicher.SchonerVokabeln), false);
    fenster.ZeigeVollbild();
    return app.exec();
}

int Einstellungen(QApplication& app) {
    const Titelsperre sperre(SchonerTitel);
    if (!sperre.erhalten())
        return 0;
    FrmSchonerEinstellungen dialog;
    // finished fires on accept and on reject alike, so closing the dialog either way ends the
    // program.
    QObject::connect(&dialog, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    dialog.show();
    return app.exec();
}

} // namespace

int SchonerStarten(QApplication& app, const QString& befehlszeile) {
    switch (StartartAus(SchalterAus(befehlszeile))) {
    case Startart::Kennwort:
        KennwortHinweis();
        return 0;
    case Startart::Vorschau:
        return Vorschau(app, befehlszeile);
    case Startart::Vollbild:
        return Vollbild(app);
    case Startart::Einstellungen:
        return Einstellungen(app);
    }
    // Reached only if StartartAus returns a value outside the four cases.
    return 0;
}
