#include "mappe/mappenschreiber.h"

#include "mappe/blattname.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <xlsxwriter.h>

MappenSchreiber::MappenSchreiber()
    : ordner_(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/morvquil-mappe-XXXXXX"))) {
    if (!ordner_->isValid())
        return;
    datei_ = ordner_->filePath(QStringLiteral("mappe.xlsx"));
    const QByteArray ordnerName = QFile::encodeName(ordner_->path());
    lxw_workbook_options optionen{};
    optionen.tmpdir = const_cast<char*>(ordnerName.constData());
    mappe_ = workbook_new_opt(QFile::encodeName(datei_).constData(), &optionen);
}

MappenSchreiber::~MappenSchreiber() {
    if (mappe_)
        workbook_close(mappe_); // an unfinished workbook: written into the temporary folder, then removed
}

bool MappenSchreiber::blattAnlegen(const QString& name) {
    if (!mappe_ || blatt_ || !BlattnameGueltig(name))
        return false;
    const QByteArray n = name.toUtf8();
    if (workbook_validate_sheet_name(mappe_, n.constData()) != LXW_NO_ERROR)
        return false;
    blatt_ = workbook_add_worksheet(mappe_, n.constData());
    return blatt_ != nullptr;
}

void MappenSchreiber::spalteFormatieren(int spalte, bool alsText) {
    Spalte& s = spalten_[spalte];
    s.formatiert = true;
    s.alsText = alsText;
}

lxw_format* MappenSchreiber::format(int spalte, bool fett) {
    const auto s = spalten_.find(spalte);
    const bool formatiert = s != spalten_.end() && s->second.formatiert;
    if (!formatiert && !fett)
        return nullptr;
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
    const QByteArray t = QString(text).replace(escape, QStringLiteral("_x005F_\\1")).toUtf8();
    return worksheet_write_string(blatt_, lxw_row_t(zeile - 1), lxw_col_t(spalte - 1), t.constData(),
                                  format(spalte, fett)) == LXW_NO_ERROR;
}

void MappenSchreiber::spaltenbreite(int spalte, double breite) {
    spalten_[spalte].breite = breite;
}

std::optional<QByteArray> MappenSchreiber::fertigstellen() {
    if (!blatt_)
        return std::nullopt;
    for (const auto& [nummer, s] : spalten_) {
        const lxw_col_t c = lxw_col_t(nummer - 1);
        worksheet_set_column(blatt_, c, c, s.breite >= 0 ? s.breite : LXW_DEF_COL_WIDTH,
                             format(nummer, false));
    }
    const lxw_error fehler = workbook_close(mappe_);
    mappe_ = nullptr;
    blatt_ = nullptr;
    if (fehler != LXW_NO_ERROR)
        return std::nullopt;
    QFile datei(datei_);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return inhalt;
}
