/*
 * Deletes a language folder, deletes a unit file or copies a unit file. Each command first checks
 * the selection and the disk, then asks or reports through the window's UserInterface. The
 * deletions list what is on disk again afterwards. Paths come from AppState's SprachePfad and
 * LektionPfad, and the names in the messages come from the window's combo boxes. File work runs
 * under a BusyCursor that ends before any message is shown.
 */
#include "shell/datenbefehle.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "core/dateiablage.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"
#include "shell/frmvokabeltrainer.h"
#include "widgets/desktop.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Passes the message on unchanged and returns the button the user pressed.
int melden(AppState& app, const QString& text, int stil, const QString& titel) {
    return app.ui().meldung(text, stil, titel);
}

// Step 7 and 8 of a language deletion: leave the folder, then list what is on disk.
void spracheNeuListen(FrmVokabelTrainer& fenster) {
    // With at least two languages the first one is selected, so the list no longer stands on the
    // deleted one; with one or none the list is emptied. Then the languages are read from disk
    // again.
    QComboBox* sprachen = fenster.sprachen();
    if (sprachen->count() >= 2)
        sprachen->setCurrentIndex(0);
    else
        sprachen->clear();
    fenster.Aktualisiere_Sprachen(false, false);
}

bool gleicherPfadText(const QString& a, const QString& b) {
    // Both paths are normalised and compared without regard to case: "Data/./de" matches
    // "data/de".
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void SpracheLoeschen(FrmVokabelTrainer& fenster) {
    AppState& app = fenster.app();
    const QString titel = QStringLiteral("Delete language");
    const QString sprache = fenster.sprachen()->currentText();
    const QString ordner = app.SprachePfad;
    // An empty list, an empty path or a folder that is no longer on disk ends the command here
    // with a message.
    if (fenster.sprachen()->count() == 0 || ordner.isEmpty() || !Existiert(ordner)) {
        melden(app, QStringLiteral("No language selected/ available."), UserInterface::Critical, titel);
        if (fenster.sprachen()->count() > 0) // gone behind the program's back: don't keep showing it
            fenster.Aktualisiere_Sprachen(false, false);
        return;
    }
    // A write-protected folder is refused before the user is asked anything.
    if (IstSchreibgeschuetzt(ordner)) {
        melden(app, QStringLiteral("The language is write-protected and therefore it can't be deleted."),
               UserInterface::Critical, titel);
        return;
    }
    // Any answer other than Yes leaves everything as it was.
    if (app.ui().loeschfrage(QStringLiteral("Deleting the language '") + sprache +
                                 QStringLiteral("' you remove all the included units! Do you want to go on?"),
                             UserInterface::Critical + UserInterface::YesNo, titel, 0) != UserInterface::Yes)
        return;

    LektionsdateienLoeschung loeschung;
    // Unit files are deleted only when the unit list shows some. Otherwise loeschung keeps its
    // default values, and the folder test below decides alone.
    if (fenster.lektionen()->count() > 0) {
        const BusyCursor sanduhr(&app.ui());
        loeschung = LektionsdateienLoeschen(ordner);
    }
    // fehler starts as the result of the file deletion, and the folder is only touched when that
    // deletion succeeded.
    bool fehler = loeschung.fehler;
    // The folder is removed only when no unit file stayed and the folder holds nothing at all. A
    // write-protected folder or a failed rmdir counts as an error.
    if (!fehler) {
        // Hidden entries and sub-folders count as left over like any foreign file.
        if (!loeschung.dateiGeblieben && OrdnerLeer(ordner))
            fehler = IstSchreibgeschuetzt(ordner) || !QDir().rmdir(ordner);
        else
            melden(app,
                   QStringLiteral("There are still files (e.g. write-protected unit files, foreign files) or "
                                  "sub-directories in the language directory which couldn't be deleted. The "
                                  "language directory couldn't be deleted because of that."),
                   UserInterface::Information, titel);
    }
    // One message covers both a failed file deletion and a failed folder removal.
    if (fehler)
        melden(
            app,
            QStringLiteral("The language '") + sprache +
                QStringLiteral("' couldn't be deleted! Check whether the language which is to be deleted is "
                               "write-protected."),
            UserInterface::Exclamation, titel);
    // The lists are rebuilt in every case once the user has said Yes, so the window shows what is
    // left even after a partial deletion.
    spracheNeuListen(fenster);
}

void LektionLoeschen(FrmVokabelTrainer& fenster) {
    AppState& app = fenster.app();
    const QString titel = QStringLiteral("Delete unit");
    const QString lektion = fenster.lektionen()->currentText();
    const QString pfad = app.LektionPfad;
    // These are the same three checks as for a language; a list that still shows a unit whose file
    // has gone is read again.
    if (fenster.lektionen()->count() == 0 || pfad.isEmpty() || !Existiert(pfad)) {
        melden(app, QStringLiteral("There is no unit selected/available."), UserInterface::Critical, titel);
        if (fenster.lektionen()->count() > 0) // gone behind the program's back: don't keep showing it
            fenster.Aktualisiere_Lektionen(false);
        return;
    }
    if (IstSchreibgeschuetzt(pfad)) {
        melden(
            app,
            QStringLiteral("The unit which is to be deleted is write-protected and because of that it can't "
                           "be deleted."),
            UserInterface::Critical, titel);
        return;
    }
    if (app.ui().loeschfrage(QStringLiteral("Should unit '") + lektion +
                                 QStringLiteral("' really be deleted?"),
                             UserInterface::Question + UserInterface::YesNo, titel, 0) != UserInterface::Yes)
        return;
    // Selection, path and protection are checked again after the question, and the file is removed
    // only while they still hold. A failed remove is reported.
    if (fenster.lektionen()->count() > 0 && !app.LektionPfad.isEmpty() && !IstSchreibgeschuetzt(pfad) &&
        !QFile::remove(pfad))
        melden(app, QStringLiteral("Unit '") + lektion + QStringLiteral("' couldn't be deleted."),
               UserInterface::Exclamation, titel);
    // The unit list is read from disk again whether or not the file went.
    fenster.Aktualisiere_Lektionen(false);
}

void LektionKopieren(FrmVokabelTrainer& fenster) {
    AppState& app = fenster.app();
    const QString titel = QStringLiteral("Copy unit...");
    // Without a selected unit path no dialog is offered.
    if (app.LektionPfad.isEmpty()) {
        melden(app, QStringLiteral("There is no unit selected!"), UserInterface::Exclamation, titel);
        return;
    }
    const QString quelle = app.LektionPfad;
    // Each pass offers the save dialog again. Only a cancelled dialog or a single copy attempt
    // ends the loop.
    for (;;) {
        // The dialog starts in the folder last copied to, stored in the form RelativerPfad writes
        // and PfadAusEinstellung reads back. BenutzerPfad is both the default and the fallback
        // when that folder no longer exists.
        QString start = PfadAusEinstellung(
            app, Einstellungsspeicher().lese(Einstellung::LektionKopierenOrdner, app.BenutzerPfad));
        if (!Existiert(start + u'/'))
            start = app.BenutzerPfad;
        // The suggested name is the selected unit's name with ".lek" added, for example "Unit
        // 3.lek".
        const QString vorschlag = start + u'/' + fenster.lektionen()->currentText() + QStringLiteral(".lek");
        const QString ziel =
            SpeicherDateiDialog(app, &fenster, titel, vorschlag, QStringLiteral("Lektionsdateien (*.lek)"));
        // An empty result means the user cancelled the dialog.
        if (ziel.isEmpty())
            return;
        // The same file however it is written: other letter case, links, "." and "..".
        if (gleicherPfadText(ziel, quelle) || GleicherEintrag(ziel, quelle)) {
            melden(app,
                   QStringLiteral("The file name is the name of the origin file. Choose an other name and/or "
                                  "directory!"),
                   UserInterface::Critical, titel);
            // Goes back to the dialog so the user can pick another name or folder.
            continue;
        }
        Schreibfehler fehler = Schreibfehler::Keiner;
        {
            // The busy cursor lives in its own block, so it ends before any message appears.
            const BusyCursor sanduhr(&app.ui());
            fehler = LektionsdateiKopieren(quelle, ziel);
        }
        // A denied access and any other error each get their own message. Only a successful copy
        // stores its folder for the next time.
        if (fehler == Schreibfehler::ZugriffVerweigert)
            melden(app, QStringLiteral("Access denied."), UserInterface::Exclamation, titel);
        else if (fehler != Schreibfehler::Keiner)
            melden(app, QStringLiteral("Unit could not be copied!"), UserInterface::Critical, titel);
        else
            Einstellungsspeicher().schreibe(Einstellung::LektionKopierenOrdner,
                                            RelativerPfad(app, QFileInfo(ziel).absolutePath()));
        return;
    }
}
