#pragma once

#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmmcabfrage.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>

// A unit of n words "fw<i>" / "mean<i>" / "note<i>" in memory, its file "French.spr/Unit 1.lek" (empty
// until saved) and the protocol path, with a fixed clock and random source.
struct QuizFixture {
    TestEnv env;
    ScriptedUi ui;
    AppState st;

    explicit QuizFixture(int n = 5) {
        env.setzeJetzt(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
        env.setzeZufallFolge({0.1, 0.7, 0.3, 0.9, 0.5, 0.2, 0.8, 0.4, 0.6, 0.05});
        st.setUi(&ui);
        ui.sprache = QStringLiteral("French");
        ui.lektion = QStringLiteral("Unit 1");
        st.Beep = false;
        st.AbgefragteBedeutung = 1;
        st.BenutzerPfad = env.pfad(QStringLiteral("user"));
        QDir().mkpath(st.BenutzerPfad + QStringLiteral("/French.spr"));
        st.SprachePfad = st.BenutzerPfad + QStringLiteral("/French.spr/");
        st.LektionPfad = st.SprachePfad + QStringLiteral("Unit 1.lek");
        st.ProtokollPfad = st.BenutzerPfad + QStringLiteral("/Protocol.prk");
        LektionsdateiAnlegen(st, st.LektionPfad);
        woerter(n);
    }

    void woerter(int n) {
        st.VokabelAnzahl = n;
        st.VokabelAnzahlGespeichert = n;
        for (int i = 1; i <= n; ++i) {
            Vokabel& v = st.Vokabeln[std::size_t(i)];
            v = Vokabel();
            v.Fremdwort = QStringLiteral("fw%1").arg(i);
            v.Deutschwort = QStringLiteral("mean%1").arg(i);
            v.Anmerkung = QStringLiteral("note%1").arg(i);
        }
    }

    // Word i's foreign word, meaning and annotation all the same text.
    void texte(int i, const QString& text) {
        Vokabel& v = st.Vokabeln[std::size_t(i)];
        v.Fremdwort = v.Deutschwort = v.Anmerkung = text;
    }

    Vokabel& aktuell() { return st.Vokabeln[std::size_t(st.AktuelleVokabel)]; }

    // The multiple-choice quiz or the typed one over the unit.
    std::unique_ptr<AbfrageFenster> abfrageFenster(bool multipleChoice) {
        if (multipleChoice)
            return std::make_unique<FrmMCAbfrage>(st);
        return std::make_unique<FrmAbfrage>(st);
    }
};

// Runs the action on the modal dialog of that name as soon as it is up, then closes it if the action did
// not. Lets a test answer a dialog that its code under test shows with exec(). The guard ends the wait
// when the dialog never came.
class DialogWache {
public:
    explicit DialogWache(QTimer* t)
        : t_(t) {}
    ~DialogWache() {
        if (t_)
            delete t_.data();
    }
    bool gekommen() const { return !t_ || !t_->isActive(); }

private:
    QPointer<QTimer> t_;
};

[[nodiscard]] inline std::unique_ptr<DialogWache> beimDialog(const QString& name,
                                                             std::function<void(QDialog*)> aktion = {}) {
    auto* t = new QTimer(qApp);
    t->setInterval(2);
    QObject::connect(t, &QTimer::timeout, [t, name, aktion] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != name)
            return;
        t->stop();
        t->deleteLater();
        if (aktion)
            aktion(d);
        if (d->isVisible())
            d->accept();
    });
    t->start();
    return std::make_unique<DialogWache>(t);
}

// The button of an option group (buttons sharing one object name) that carries the index.
inline QRadioButton* option(QWidget& w, const QString& name, int index) {
    for (QRadioButton* o : w.findChildren<QRadioButton*>(name))
        if (o->property("index").toInt() == index)
            return o;
    return nullptr;
}

// Chooses the quiz kind (0 typed, 1 multiple choice) in the quiz settings and confirms them.
inline void abfrageartBestaetigen(QDialog* einstellungen, int art) {
    option(*einstellungen, QStringLiteral("Abfrageart"), art)->click();
    einstellungen->findChild<QPushButton*>(QStringLiteral("Okay"))->click();
}
