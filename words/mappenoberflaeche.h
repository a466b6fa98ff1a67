#pragma once

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QToolButton>

class AppState;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QVBoxLayout;
class QWidget;

// The controls the export and import dialogs share, under their design names: the header, the file name
// with its chooser button, the "Fields:" frame with the worksheet and the three column lists, and the
// three buttons. Each dialog puts its worksheet control and check boxes in.
struct MappenOberflaeche {
    // `blatt` is the worksheet control (a text box or a list); `ohneSpalte` the sixth annotation entry.
    void aufbauen(QDialog* fenster, const QString& info, QWidget* blatt, const QString& ohneSpalte,
                  const QString& aktion, const QString& aktionsName);
    QCheckBox* kontrollkaestchen(const QString& name, const QString& text);
    // Connects the file name, the chooser and the three buttons to the dialog's handlers.
    template <class Dialog> void verbinden(Dialog* d, void (Dialog::*aktionKlick)()) {
        QObject::connect(dateiname, &QLineEdit::textChanged, d, &Dialog::Dateiname_Change);
        QObject::connect(dateiWaehlen, &QToolButton::clicked, d, &Dialog::DateiWaehlen_Click);
        QObject::connect(aktion, &QPushButton::clicked, d, aktionKlick);
        QObject::connect(abbrechen, &QPushButton::clicked, d, &Dialog::cmdAbbrechen_Click);
        QObject::connect(hilfe, &QPushButton::clicked, d, &Dialog::cmdHelp_Click);
    }
    // The program's icon and the caption "<titel> [<language> - <unit>]".
    static void beschriften(QDialog* fenster, const QString& titel, const AppState& app);
    // Puts the file name stored in the settings in (DateinameAusEinstellung), replaced by "<No file
    // selected>" when it fails the dialog's check.
    void dateinameLaden(const AppState& app, const QString& gespeichert, bool (*pruefen)(const QString&));
    // The file chooser ("Select file ...", a save chooser or one for an existing file, showing the filter's
    // files); the choice goes into the file name. It starts at the file name when that passes the dialog's
    // check (`gueltig`), else at the unit's name in the user folder.
    void dateiAuswaehlen(QDialog* fenster, const AppState& app, bool speichern, const QString& filter,
                         bool gueltig);
    // The keyboard order down the window, the check boxes after the lists; the file name takes the focus.
    void tabReihenfolge();
    // Fills the column lists and selects the indexes; one a list cannot take leaves its default.
    void spaltenSetzen(int deu, int fre, int anm);

    QLineEdit* dateiname = nullptr;
    QToolButton* dateiWaehlen = nullptr;
    QGroupBox* felder = nullptr;
    QComboBox* deuSpalte = nullptr;
    QComboBox* freSpalte = nullptr;
    QComboBox* anmSpalte = nullptr;
    QPushButton* aktion = nullptr;
    QPushButton* abbrechen = nullptr;
    QPushButton* hilfe = nullptr;

private:
    QVBoxLayout* kaestchen_ = nullptr;
    QWidget* blatt_ = nullptr;
    QList<QWidget*> kaestchenListe_;
    QString ohneSpalte_;
};
