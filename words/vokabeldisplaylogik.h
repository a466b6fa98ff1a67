#pragma once

#include "core/vokabel.h"

class AppState;

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <optional>
#include <vector>

// The unit table's decisions that need no widget: headings, column widths, the learning-status picture of a
// word, the right-click selection, the keys and the texts of the two editing commands' questions.

// Learning-status picture by a grade: 1 (green) for grades 1 and 2, 2 (yellow-orange) for 3 and 4, 3 (red)
// for 5 and 6, 0 (no picture) for any other value.
int LernstatusBildNr(int note);
// The picture of a word by its better direction, from the knowledge scores on day `heute`.
int LernstatusBildNr(const Vokabel& vokabel, const std::array<qint32, 5>& gewichte, qint64 heute);
// What the picture says, in words, for a screen reader: "Learning Progress: good", "medium" or "poor",
// and "none" where no picture is shown.
QString LernstatusText(int bildNr);

// Headings of the grid's heading row, column by column: display order 0 puts the foreign language first,
// any other order the meaning labelled "English:".
QStringList DisplayUeberschriften(int reihenfolge, const QString& sprache, bool anmerkungen);

// Column widths in twips of a grid `breite` twips wide with `spalten` columns (4, or 5 with annotations).
QList<qint32> DisplaySpaltenbreiten(double breite, int spalten);

// The column widths for headings that need `noetig` twips each (one per column: 4, or 5 with annotations):
// those of DisplaySpaltenbreiten, none narrower than its heading; what the first two, of fixed width, lack
// comes off the width the others share.
QList<qint32> DisplaySpaltenbreitenFuer(double breite, const QList<double>& noetig);

// The least grid width in twips at which DisplaySpaltenbreitenFuer gives every column its heading's room
// and leaves the room of the fixed widths' design beside them (the scroll bar's).
double DisplayMindestbreite(const QList<double>& noetig);

// The row a right click on grid row r selects, or nothing when the selection stays: it stays inside a
// selection of several rows (rows `row` to `rowSel`, either way round) and on the heading row or beyond
// the last of `rows` rows.
std::optional<int> SelCellZeile(int row, int rowSel, int r, int rows);

enum class DisplayBefehl {
    Keiner,
    Importieren,
    Exportieren,
    Editieren,
    AlleAuswaehlen,
    Tauschen,
    Loeschen,
    Drucken,
    Aktualisieren,
};

// The command a key press gives in the unit table, with the conditions of each shortcut: `gespeichert`
// words stored, a grid of `rows` rows (the heading row included) whose current row is `row`.
DisplayBefehl DisplayTaste(int key, Qt::KeyboardModifiers modifiers, int gespeichert, int rows, int row);

// The confirmations of the two editing commands for rows `row` to `rowSel`.
QString TauschFrage(int row, int rowSel);
QString LoeschFrage(int row, int rowSel);
QString LoeschFrageTitel(int row, int rowSel);

// The words of the loaded unit and its header dates as they were before an editing command.
class Wortstand {
public:
    explicit Wortstand(const AppState& s);
    void zurueckholen(AppState& s) const;

private:
    std::vector<Vokabel> woerter_;
    qint32 aktuelle_ = 0;
    Datum geaendert_ = KeinDatum;
    Datum abgefragt_ = KeinDatum;
};

// Saves the unit after an editing command changed it. When the save fails the change is undone, so that the
// table never shows what the file does not hold: the unit is loaded from its file again, or, when the file
// is gone, put back as it was (loading nothing would lose every word). True when saved.
bool SpeichernOderZuruecknehmen(AppState& s, const Wortstand& vorher);
