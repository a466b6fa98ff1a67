/*
 * Keeps the unit table's window-free rules: picture numbers and their texts, headings, column
 * widths in twips, the right-click row, key commands and question texts. Wortstand and
 * SpeichernOderZuruecknehmen work as a pair. A snapshot is taken before an editing command; after
 * it, either the save succeeds or the unit is reloaded from its file, and the snapshot is used
 * only when that file no longer exists.
 */
#include "words/vokabeldisplaylogik.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/lernstatus.h"
#include "core/lernwert.h"
#include "core/rundung.h"

#include <algorithm>
#include <cmath>

int LernstatusBildNr(int note) {
    switch (note) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
    case 6:
        return 3;
    default:
        return 0;
    }
}

int LernstatusBildNr(const Vokabel& vokabel, const std::array<qint32, 5>& gewichte, qint64 heute) {
    // The lower of the two directions' grades decides, so a word shows the picture of the
    // direction it is known better in.
    const int fl = LernnoteAusWert(Wissenswert(vokabel, true, gewichte, heute));
    const int en = LernnoteAusWert(Wissenswert(vokabel, false, gewichte, heute));
    return LernstatusBildNr(std::min(fl, en));
}

QString LernstatusText(int bildNr) {
    static const std::array<QString, 4> worte{QStringLiteral("none"), QStringLiteral("good"),
                                              QStringLiteral("medium"), QStringLiteral("poor")};
    return QStringLiteral("Learning Progress: ") +
           worte[std::size_t(bildNr >= 1 && bildNr <= 3 ? bildNr : 0)];
}

QStringList DisplayUeberschriften(int reihenfolge, const QString& sprache, bool anmerkungen) {
    const QString fremd = sprache + QStringLiteral(":");
    const QString englisch = QStringLiteral("English:");
    QStringList k{QStringLiteral("No."), QStringLiteral("LP:")};
    if (reihenfolge == 0)
        k << fremd << englisch;
    else
        k << englisch << fremd;
    if (anmerkungen)
        k << QStringLiteral("Annotation:");
    return k;
}

QList<qint32> DisplaySpaltenbreiten(double breite, int spalten) {
    // 1350 covers the two fixed columns of 500 and 400 and the room left beside them; the rest is
    // shared. Example: breite 11350 gives w 10000, so five columns get 4300, 4300 and 1400, and
    // four get 5000 and 5000; a grid narrower than 1350 shares 0.
    const qint64 w = std::max<qint64>(0, RundeGerade(breite - 1350));
    const auto anteil = [w](double prozent) { return qint32(RundeGerade(double(w) / 100 * prozent)); };
    QList<qint32> b{500, 400};
    if (spalten >= 5)
        b << anteil(43) << anteil(43) << anteil(14);
    else
        b << qint32(RundeGerade(double(w) / 2)) << qint32(RundeGerade(double(w) / 2));
    return b;
}

namespace {

// What the two columns of fixed width lack for their headings.
double festeFehlen(const QList<double>& noetig) {
    // Only the excess counts: needs of 620 and 300 give 120, because the second column's spare
    // room is not lent to the first.
    const std::array<double, 2> fest{500, 400};
    double mehr = 0;
    for (std::size_t i = 0; i < fest.size() && qsizetype(i) < noetig.size(); ++i)
        mehr += std::max(0.0, noetig.at(qsizetype(i)) - fest[i]);
    return mehr;
}

} // namespace

QList<qint32> DisplaySpaltenbreitenFuer(double breite, const QList<double>& noetig) {
    // Example: breite 11470 with needs 620, 300, 2000, 2000 and 800 shares from 11350, giving 500,
    // 400, 4300, 4300 and 1400; the first is then raised to 620.
    QList<qint32> b = DisplaySpaltenbreiten(breite - festeFehlen(noetig), int(noetig.size()));
    for (qsizetype i = 0; i < b.size() && i < noetig.size(); ++i)
        b[i] = std::max(b.at(i), qint32(std::ceil(noetig.at(i))));
    return b;
}

double DisplayMindestbreite(const QList<double>& noetig) {
    const QList<double> anteile = noetig.size() >= 5 ? QList<double>{43, 43, 14} : QList<double>{50, 50};
    double rest = 0;
    // For each shared column, this is the w at which its share reaches its need; the largest w
    // decides. Example: needs 500, 400, 429, 0 and 0 give 430 * 100 / 43 = 1000, so the result is
    // 1350 + 1000 + 1 = 2351.
    for (qsizetype i = 0; i < anteile.size() && i + 2 < noetig.size(); ++i)
        rest = std::max(rest, (noetig.at(i + 2) + 1) * 100 / anteile.at(i)); // a twip more: shares round
    return 1350 + std::ceil(rest) + 1 + festeFehlen(noetig);
}

std::optional<int> SelCellZeile(int row, int rowSel, int r, int rows) {
    // Word rows run from 1 (0 is the heading) to rows - 1. Example: with rows 3 to 6 selected, a
    // click on 4 keeps the selection and a click on 8 selects 8; with only row 3 selected, any
    // valid row is selected.
    if (r < 1 || r >= rows)
        return std::nullopt;
    const int oben = std::min(row, rowSel);
    const int unten = std::max(row, rowSel);
    if (oben == unten || r < oben || r > unten)
        return r;
    return std::nullopt;
}

DisplayBefehl DisplayTaste(int key, Qt::KeyboardModifiers modifiers, int gespeichert, int rows, int row) {
    // Only the modifiers the design knew: Shift, Ctrl and Alt. Keypad state is no shift state.
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key) {
    case Qt::Key_Delete:
        // Needs stored words and a current row below the heading.
        return gespeichert > 0 && row > 0 ? DisplayBefehl::Loeschen : DisplayBefehl::Keiner;
    case Qt::Key_F5:
        return DisplayBefehl::Aktualisieren;
    default:
        break;
    }
    if (mods != Qt::ControlModifier)
        return DisplayBefehl::Keiner;
    switch (key) {
    case Qt::Key_I:
        return DisplayBefehl::Importieren;
    case Qt::Key_E:
        return gespeichert >= 1 ? DisplayBefehl::Exportieren : DisplayBefehl::Keiner;
    case Qt::Key_M:
        return DisplayBefehl::Editieren;
    case Qt::Key_A:
        return rows >= 2 && gespeichert >= 1 ? DisplayBefehl::AlleAuswaehlen : DisplayBefehl::Keiner;
    case Qt::Key_X:
        return gespeichert > 0 && row > 0 ? DisplayBefehl::Tauschen : DisplayBefehl::Keiner;
    case Qt::Key_P:
        return DisplayBefehl::Drucken;
    default:
        return DisplayBefehl::Keiner;
    }
}

QString TauschFrage(int row, int rowSel) {
    return row != rowSel
               ? QStringLiteral("Do you really want to exchange the meanings of the selected words?")
               : QStringLiteral("Do you really want to exchange the meanings of the selected word?");
}

QString LoeschFrage(int row, int rowSel) {
    return row == rowSel ? QStringLiteral("Should the selected word really be deleted?")
                         : QStringLiteral("Should the selected words really be deleted?");
}

QString LoeschFrageTitel(int row, int rowSel) {
    return row == rowSel ? QStringLiteral("Delete word?") : QStringLiteral("Delete words?");
}

Wortstand::Wortstand(const AppState& s)
    : woerter_(s.Vokabeln.begin() + 1,
               s.Vokabeln.begin() + 1 + qBound(0, s.VokabelAnzahl, AppState::MaxVokabeln))
    , aktuelle_(s.AktuelleVokabel)
    , geaendert_(s.LektionGeaendertAm)
    , abgefragt_(s.LektionAbgefragtAm) {}

void Wortstand::zurueckholen(AppState& s) const {
    // Only the woerter_.size() entries from index 1 on are written; entries beyond them keep their
    // values but fall outside the restored count.
    std::copy(woerter_.begin(), woerter_.end(), s.Vokabeln.begin() + 1);
    s.VokabelAnzahl = qint32(woerter_.size());
    s.AktuelleVokabel = aktuelle_;
    s.LektionGeaendertAm = geaendert_;
    s.LektionAbgefragtAm = abgefragt_;
    LektionGeaendert(s);
}

bool SpeichernOderZuruecknehmen(AppState& s, const Wortstand& vorher) {
    // Only a result of exactly 1 counts as saved.
    if (LektionSpeichern(s) == 1)
        return true;
    if (Existiert(s.LektionPfad))
        LektionLaden(s);
    else
        vorher.zurueckholen(s);
    return false;
}
