#pragma once

#include "core/userinterface.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The screen side of the core: message boxes, the busy cursor, the font and printer lists. The main window
// derives from this (or replaces it) to answer the refresh calls and the texts of its selection lists.
class QtUserInterface : public UserInterface {
public:
    QtUserInterface() = default;

    int meldung(const QString& text, int stil, const QString& titel) override;
    int meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) override;
    int loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) override;
    void beschaeftigt(bool an) override;
    bool schriftartInstalliert(const QString& name) override;
    bool druckerVorhanden() override;
    void abfrageBefehleAktivieren(bool an) override;
    void statusleisteAktualisieren() override;
    QString gewaehlteSprache() const override;
    QString gewaehlteLektion() const override;

    // What the Help button of a message (style + 16384) opens, given the message's help topic (0: the
    // contents); the box stays up afterwards.
    void setHilfeAufruf(std::function<void(int thema)> aufruf) { hilfeAufruf_ = std::move(aufruf); }
    void setHilfeAufruf(std::function<void()> aufruf) {
        hilfeAufruf_ = [aufruf = std::move(aufruf)](int) {
            if (aufruf)
                aufruf();
        };
    }

    // Buttons, icon and default button of a style number, and the answer number of a pressed button.
    static QMessageBox::StandardButtons knoepfe(int stil);
    static QMessageBox::Icon symbol(int stil);
    static QMessageBox::StandardButton vorgabeKnopf(int stil);
    static int antwort(QMessageBox::StandardButton knopf);

protected:
    // The window a message belongs to: the active modal window of ours (or the active window it lets
    // through), else the active window, else the window the last message belonged to while it is still
    // shown; nullptr when there is none.
    virtual QWidget* elternFenster() const;

private:
    int zeigen(const QString& text, int stil, const QString& titel, int hilfeThema,
               QMessageBox::StandardButton vorgabe);
    void hilfeNebenFrage(QMessageBox& box, int thema);

    std::function<void(int)> hilfeAufruf_;
    // Between two messages no window is active until the window manager has activated one again.
    QPointer<QWidget> letztesEltern_;
    int beschaeftigtTiefe_ = 0;
};
