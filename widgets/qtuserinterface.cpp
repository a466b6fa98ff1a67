#include "widgets/qtuserinterface.h"

#include "basegui/schriften.h"
#include "core/appstate.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

QMessageBox::StandardButtons QtUserInterface::knoepfe(int stil) {
    switch (stil & 7) {
    case OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtUserInterface::symbol(int stil) {
    switch (stil & 0x70) {
    case Critical:
        return QMessageBox::Critical;
    case Question:
        return QMessageBox::Question;
    case Exclamation:
        return QMessageBox::Warning;
    case Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton QtUserInterface::vorgabeKnopf(int stil) {
    // Buttons in the order they are shown; 256 and 512 pick the second and third.
    QList<QMessageBox::StandardButton> reihe;
    switch (stil & 7) {
    case OkCancel:
        reihe = {QMessageBox::Ok, QMessageBox::Cancel};
        break;
    case AbortRetryIgnore:
        reihe = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        break;
    case YesNoCancel:
        reihe = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        break;
    case YesNo:
        reihe = {QMessageBox::Yes, QMessageBox::No};
        break;
    case RetryCancel:
        reihe = {QMessageBox::Retry, QMessageBox::Cancel};
        break;
    default:
        reihe = {QMessageBox::Ok};
    }
    const qsizetype index = (stil >> 8) & 3;
    return reihe.value(index, reihe.first());
}

int QtUserInterface::antwort(QMessageBox::StandardButton knopf) {
    switch (knopf) {
    case QMessageBox::Cancel:
        return Cancel;
    case QMessageBox::Abort:
        return Abort;
    case QMessageBox::Retry:
        return Retry;
    case QMessageBox::Ignore:
        return Ignore;
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        return Ok;
    }
}

namespace {

// Whether a modal window lets the window through: itself, and windows owned by it (its help, its messages).
bool gehoertZu(const QWidget* fenster, const QWidget* modal) {
    for (const QWidget* w = fenster; w; w = w->parentWidget())
        if (w == modal)
            return true;
    return false;
}

} // namespace

QWidget* QtUserInterface::elternFenster() const {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && (!modal || gehoertZu(aktiv, modal)))
        return aktiv;
    if (modal)
        return modal;
    if (letztesEltern_ && letztesEltern_->isVisible())
        return letztesEltern_;
    return nullptr;
}

int QtUserInterface::meldung(const QString& text, int stil, const QString& titel) {
    return meldungMitHilfe(text, stil, titel, 0);
}

int QtUserInterface::meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) {
    return zeigen(text, stil, titel, hilfeThema, vorgabeKnopf(stil));
}

int QtUserInterface::loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) {
    return zeigen(text, stil, titel, hilfeThema,
                  knoepfe(stil).testFlag(QMessageBox::No) ? QMessageBox::No : vorgabeKnopf(stil));
}

int QtUserInterface::zeigen(const QString& text, int stil, const QString& titel, int hilfeThema,
                            QMessageBox::StandardButton vorgabe) {
    QWidget* eltern = elternFenster();
    letztesEltern_ = eltern;
    QMessageBox box(eltern);
    box.setWindowTitle(titel.isEmpty() ? AppState::Titel : titel);
    box.setTextFormat(Qt::PlainText); // words, names and paths must never render as markup
    box.setText(text);
    box.setIcon(symbol(stil));
    box.setStandardButtons(knoepfe(stil));
    box.setDefaultButton(vorgabe);
    QPushButton* hilfe = nullptr;
    if (stil & HelpButton) {
        hilfe = box.addButton(QMessageBox::Help);
        // Help opens beside the question, which stays up: the button does not answer it. The help window
        // belongs to the box (the modal window then), so the box does not block it.
        if (auto* reihe = box.findChild<QDialogButtonBox*>())
            QObject::disconnect(hilfe, &QAbstractButton::clicked, reihe, nullptr);
        QObject::connect(hilfe, &QAbstractButton::clicked, &box,
                         [this, &box, hilfeThema] { hilfeNebenFrage(box, hilfeThema); });
    }

    while (true) {
        // The hourglass of a running file operation must not cover the question.
        const bool warBeschaeftigt = beschaeftigtTiefe_ > 0;
        if (warBeschaeftigt)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        box.exec();
        if (warBeschaeftigt)
            QApplication::restoreOverrideCursor();
        // Should the box still have taken Help as an answer, it asks again, with the help beside it.
        if (hilfe && box.clickedButton() == hilfe) {
            QTimer::singleShot(0, &box, [this, &box, hilfeThema] { hilfeNebenFrage(box, hilfeThema); });
            continue;
        }
        break;
    }
    const auto gedrueckt = box.standardButton(box.clickedButton());
    if (gedrueckt == QMessageBox::NoButton) // closed by the window manager or Esc without a cancel button
        return antwort(box.escapeButton() ? box.standardButton(box.escapeButton()) : vorgabe);
    return antwort(gedrueckt);
}

void QtUserInterface::hilfeNebenFrage(QMessageBox& box, int thema) {
    if (hilfeAufruf_)
        hilfeAufruf_(thema);
    // Back at the question, Enter gives its answer and does not ask for the help again.
    if (QPushButton* vorgabe = box.defaultButton())
        vorgabe->setFocus();
}

void QtUserInterface::beschaeftigt(bool an) {
    if (an) {
        ++beschaeftigtTiefe_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (beschaeftigtTiefe_ > 0) {
        --beschaeftigtTiefe_;
        QApplication::restoreOverrideCursor();
    }
}

bool QtUserInterface::schriftartInstalliert(const QString& name) {
    return SchriftartVorhanden(name, false);
}

bool QtUserInterface::druckerVorhanden() {
    return DruckerVorhanden();
}

void QtUserInterface::abfrageBefehleAktivieren(bool) {}

void QtUserInterface::statusleisteAktualisieren() {}

QString QtUserInterface::gewaehlteSprache() const {
    return {};
}

QString QtUserInterface::gewaehlteLektion() const {
    return {};
}
