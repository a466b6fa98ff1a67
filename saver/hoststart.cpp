/*
 * Starts the screensaver the way an xscreensaver host runs it: in a window of its own, or embedded
 * in a window the host names or in the root window. HostStarten reports any parse error from the
 * Hostaufruf first. For an embedded start it then resolves the target window number and checks
 * that an X11 display and the window exist, and only after that loads settings and words.
 * InFremdesFenster embeds the saver widget and polls the target through an Elternwaechter: size
 * changes resize the widget, and a vanished window ends the event loop with exit code 1.
 */
#include "saver/hoststart.h"

#include "saver/frmbildschirmschoner.h"
#include "saver/hostaufruf.h"
#include "saver/schonerwortspeicher.h"
#include "saver/vorschau.h"

#include <QApplication>
#include <cstdio>

namespace {

// Polling interval for the host's window, so a resize or a vanished window is noticed within a
// quarter second.
constexpr int HostPruefenMs = 250;

int Fehler(const QString& text) {
    // Always returns 1, so callers can return the message's result straight as the exit code.
    std::fprintf(stderr, "morvquilsaver: %s\n", qPrintable(text));
    return 1;
}

// No value only when the variable is unset; a variable that is set but empty still comes back as a
// string.
std::optional<QString> XscreensaverWindow() {
    if (!qEnvironmentVariableIsSet("XSCREENSAVER_WINDOW"))
        return std::nullopt;
    return qEnvironmentVariable("XSCREENSAVER_WINDOW");
}

// Several may run at once, one for each monitor the host covers: the host decides how many, so no
// instance lock here.
int EigenesFenster(QApplication& app, std::vector<SchonerVokabel> vokabeln,
                   const SchonerEinstellungen& einstellungen) {
    FrmBildschirmschoner fenster(einstellungen, std::move(vokabeln), false);
    fenster.setEndetBeiEingabe(false);
    fenster.unsetCursor();
    fenster.show();
    return app.exec();
}

int InFremdesFenster(QApplication& app, std::vector<SchonerVokabel> vokabeln,
                     const SchonerEinstellungen& einstellungen, qint64 ziel, bool wurzel,
                     const QString& name) {
    FrmBildschirmschoner fenster(einstellungen, std::move(vokabeln), false);
    fenster.setEndetBeiEingabe(false);
    if (wurzel) // below every other window, as a drawing on the root window would be
        fenster.setWindowFlag(Qt::X11BypassWindowManagerHint);
    // No size when the window can't be measured or wrapped as a QWindow; either way the start
    // fails with exit code 1.
    const auto groesse = VorschauEinbetten(&fenster, ziel);
    if (!groesse)
        return Fehler(QStringLiteral("the window %1 has gone").arg(name));
    // Lowered only after embedding, once the widget has a native window under the root to lower.
    if (wurzel)
        fenster.lower();
    Elternwaechter waechter(ziel, *groesse, HostPruefenMs);
    QObject::connect(&waechter, &Elternwaechter::groesseGeaendert, &fenster,
                     [&fenster](QSize groesse) { fenster.resize(groesse); });
    int ergebnis = 0;
    // The code is kept outside the loop so that, if the loop ends some other way after this fired,
    // the 1 still wins over exec's result.
    QObject::connect(&waechter, &Elternwaechter::verschwunden, &app, [&ergebnis, &name] {
        ergebnis = Fehler(QStringLiteral("the window %1 has gone").arg(name));
        QCoreApplication::exit(ergebnis);
    });
    const int ende = app.exec();
    return ergebnis ? ergebnis : ende;
}

} // namespace

int HostStarten(QApplication& app, const Hostaufruf& aufruf) {
    if (!aufruf.fehler.isEmpty())
        return Fehler(aufruf.fehler);

    if (aufruf.ziel == Hostaufruf::Ziel::EigenesFenster) {
        SchonerEinstellungen einstellungen;
        SchonerWortspeicher speicher;
        speicher.Initialisieren(einstellungen);
        return EigenesFenster(app, std::move(speicher.SchonerVokabeln), einstellungen);
    }

    const Hostfenster hostfenster = HostfensterAus(aufruf, XscreensaverWindow());
    if (!hostfenster.fehler.isEmpty())
        return Fehler(hostfenster.fehler);
    const auto wurzel = Wurzelfenster();
    if (!wurzel)
        return Fehler(QStringLiteral("%1 needs an X11 display").arg(aufruf.option));
    // For the root, ziel is the number Wurzelfenster found; otherwise it is the host's number
    // widened to qint64.
    const qint64 ziel = hostfenster.wurzel ? *wurzel : qint64(hostfenster.nummer);
    const QString name =
        hostfenster.wurzel
            ? QStringLiteral("%1 (the root window)").arg(FensternummerText(quint32(ziel)))
            : QStringLiteral("%1 (%2)").arg(FensternummerText(quint32(ziel)), hostfenster.herkunft);
    // Checked before settings and words are read, so a wrong window number fails without loading
    // any unit.
    if (!FremdfensterGroesse(ziel))
        return Fehler(QStringLiteral("there is no window %1").arg(name));

    SchonerEinstellungen einstellungen;
    SchonerWortspeicher speicher;
    speicher.Initialisieren(einstellungen);
    return InFremdesFenster(app, std::move(speicher.SchonerVokabeln), einstellungen, ziel, hostfenster.wurzel,
                            name);
}
