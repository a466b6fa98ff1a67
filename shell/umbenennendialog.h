#pragma once

#include "shell/namensdialog.h"
#include "shell/namensregeln.h"

#include <QStringList>

// The frame of the two rename dialogs: the old name, the new one, and the move on disk. Accepted means the
// entry was renamed and the remembered selection names it; Rejected changed nothing.
class UmbenennenDialog : public NamensDialog {
    Q_OBJECT
public slots:
    void OK_Click() override;

protected:
    struct Art {
        QString titel;
        QString info;
        QString feldName;
        QString altFeldName;
        QString endung; // ".spr" or ".lek"
        int maxLaenge = 0;
        UmbenennenEntscheidung (*entscheiden)(const QString&, bool, const UmbenennenLage&) = nullptr;
        Ablehnung (*fehlgeschlagen)() = nullptr;
        QString AppState::*merken = nullptr; // LetzteSprache or LetzteLektion
    };

    // ordner: where the entry lies; quelle: its path, as the main window knows it; liste and alt: the
    // main window's list and its selected entry.
    UmbenennenDialog(AppState& app, Art art, QString ordner, QString quelle, QStringList liste, QString alt,
                     QWidget* parent);

private:
    Art art_;
    QString ordner_;
    QString quelle_;
    QStringList liste_;
    QString alt_;
};
