/*
 * Builds a one-sheet workbook with libxlsxwriter under the target's temporary name, and
 * fertigstellen puts it over the target. Column formats and widths are kept in spalten_ while
 * cells are written and set on whole columns only at the end. Cell formats are made when first
 * needed and shared by kind and boldness through formate_. blattAnlegen must come before zelle,
 * and fertigstellen hands mappe_ off, so it works once.
 */
#include "mappe/mappenschreiber.h"

#include "mappe/blattname.h"

#include "core/ersetzungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>
#include <xlsxwriter.h>

MappenSchreiber::MappenSchreiber(const QString& ziel)
    : ziel_(ziel)
    , temporaer_(Ersetzungsdatei::TemporaerPfadVon(ziel, Ersetzungsdatei::Platz::Arbeitsordner))
    , arbeitsordner_(QFile::encodeName(QFileInfo(temporaer_).path())) {
    // The workbook's scratch files go beside it into its private working folder, which goes with it.
    lxw_workbook_options optionen{};
    // arbeitsordner_ is a member so that this pointer stays valid as long as the workbook lives.
    optionen.tmpdir = arbeitsordner_.data();
    mappe_ = workbook_new_opt(QFile::encodeName(temporaer_).constData(), &optionen);
}

MappenSchreiber::~MappenSchreiber() {
    if (mappe_)
        lxw_workbook_free(mappe_); // unfinished: nothing was written
}

bool MappenSchreiber::blattAnlegen(const QString& name) {
    // Only one worksheet: a second call fails.
    if (!mappe_ || blatt_ || !BlattnameGueltig(name))
        return false;
    const QByteArray n = name.toUtf8();
    if (workbook_validate_sheet_name(mappe_, n.constData()) != LXW_NO_ERROR)
        return false;
    blatt_ = workbook_add_worksheet(mappe_, n.constData());
    return blatt_ != nullptr;
}

void MappenSchreiber::spalteFormatieren(int spalte, bool alsText) {
    // operator[] creates the entry when absent and keeps any width set before.
    Spalte& s = spalten_[spalte];
    s.formatiert = true;
    s.alsText = alsText;
}

lxw_format* MappenSchreiber::format(int spalte, bool fett) {
    const auto s = spalten_.find(spalte);
    const bool formatiert = s != spalten_.end() && s->second.formatiert;
    if (!formatiert && !fett)
        return nullptr;
    // art 0 is plain, 1 aligned, 2 aligned as text; a bold cell in an unformatted column, for
    // example, takes the key {0, true}.
    const int art = formatiert ? (s->second.alsText ? 2 : 1) : 0;
    lxw_format*& f = formate_[{art, fett}];
    if (!f) {
        f = workbook_add_format(mappe_);
        if (formatiert) {
            format_set_align(f, LXW_ALIGN_LEFT);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (art == 2)
            format_set_num_format(f, "@");
        if (fett)
            format_set_bold(f);
    }
    return f;
}

bool MappenSchreiber::zelle(int zeile, int spalte, const QString& text, bool fett) {
    if (!blatt_)
        return false;
    // A text that looks like an escape ("_x000D_") is kept as it is by escaping its underscore.
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    // "_x000D_" is written as "_x005F_x000D_", which a reader turns back into the text as given.
    const QByteArray t = QString(text).replace(escape, QStringLiteral("_x005F_\\1")).toUtf8();
    return worksheet_write_string(blatt_, lxw_row_t(zeile - 1), lxw_col_t(spalte - 1), t.constData(),
                                  format(spalte, fett)) == LXW_NO_ERROR;
}

void MappenSchreiber::spaltenbreite(int spalte, double breite) {
    spalten_[spalte].breite = breite;
}

Schreibfehler MappenSchreiber::fertigstellen() {
    if (!blatt_)
        return Schreibfehler::Sonstiger;
    for (const auto& [nummer, s] : spalten_) {
        const lxw_col_t c = lxw_col_t(nummer - 1);
        // A width never set (-1) becomes the library's default, so a column that was only
        // formatted keeps its usual width.
        worksheet_set_column(blatt_, c, c, s.breite >= 0 ? s.breite : LXW_DEF_COL_WIDTH,
                             format(nummer, false));
    }
    // Takes the temporary name first (removing what a killed export left there); the workbook then
    // writes into that very file, which is synced and renamed over the target.
    Ersetzungsdatei datei(ziel_, std::nullopt, Ersetzungsdatei::Platz::Arbeitsordner);
    // From here the destructor no longer frees the workbook: each path below frees or closes it
    // itself.
    lxw_workbook* mappe = std::exchange(mappe_, nullptr);
    blatt_ = nullptr;
    // A different temporary path would have the workbook write elsewhere than the file the
    // replacement renames.
    if (!datei.ok() || datei.temporaerPfad() != temporaer_) {
        lxw_workbook_free(mappe);
        return datei.ok() ? Schreibfehler::Sonstiger : SchreibfehlerAusErrno(datei.fehlernummer());
    }
    if (workbook_close(mappe) != LXW_NO_ERROR)
        return Schreibfehler::Sonstiger;
    return datei.abschliessen();
}
