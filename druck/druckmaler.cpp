/*
 * Maler replays a recorded DruckDokument through one QPainter, caching a font per font state. For
 * a printer, DokumentDrucken opens and ends one painter job per copy. For a PDF it begins once,
 * paints every copy and ends once, so all copies land in one file.
 */
#include "druck/druckmaler.h"

#include "druck/druckschrift.h"

#include <QHash>
#include <QPainter>
#include <QPrinter>

namespace {

class Maler {
public:
    Maler(QPrinter& drucker, const DruckDokument& dokument, const QList<QImage>& bilder)
        : drucker_(drucker)
        , dokument_(dokument)
        , bilder_(bilder) {}

    bool beginnen() {
        if (!painter_.begin(&drucker_))
            return false;
        // The resolution is in dots per inch, so dividing by 1440 makes one painter unit one twip;
        // at 1200 dpi the scale is about 0.833.
        const double massstab = drucker_.resolution() / 1440.0;
        painter_.scale(massstab, massstab);
        ersteSeite_ = true;
        return true;
    }

    bool seitenMalen() {
        for (const DruckSeite& seite : dokument_.seiten) {
            // A new page goes between pages, never before the first. For a PDF, beginnen runs only
            // once, so later copies start with a new page.
            if (!ersteSeite_ && !drucker_.newPage())
                return false;
            ersteSeite_ = false;
            for (const DruckBild& b : seite.bilder) {
                // Indices outside the picture list are skipped.
                if (b.bild >= 0 && b.bild < bilder_.size())
                    painter_.drawImage(QRectF(b.x, b.y, b.breite, b.hoehe), bilder_.at(b.bild));
            }
            for (const DruckText& t : seite.texte) {
                const Schrift& s = schrift(t.schrift);
                painter_.setFont(s.font);
                // DruckText y is the top of the line; adding the ascent gives the baseline
                // drawText expects.
                painter_.drawText(QPointF(t.x, t.y + s.oberlaenge), t.text);
            }
        }
        return true;
    }

    bool beenden() { return painter_.end() && drucker_.printerState() != QPrinter::Error; }

    void abbrechen() {
        drucker_.abort();
        if (painter_.isActive())
            painter_.end();
    }

private:
    struct Schrift {
        QFont font;
        double oberlaenge = 0;
    };

    const Schrift& schrift(const DruckSchriftart& art) {
        // Packs size and both flags into one key: size 12 bold, not underlined, gives 48 + 2 = 50.
        const int k = art.groesse * 4 + (art.fett ? 2 : 0) + (art.unterstrichen ? 1 : 0);
        auto it = schriften_.find(k);
        if (it == schriften_.end()) {
            const QFont f = DruckFont(dokument_.schriftfamilie, art);
            it = schriften_.insert(k, Schrift{f, QFontMetricsF(f).ascent()});
        }
        return *it;
    }

    QPrinter& drucker_;
    const DruckDokument& dokument_;
    const QList<QImage>& bilder_;
    QPainter painter_;
    QHash<int, Schrift> schriften_;
    bool ersteSeite_ = true;
};

} // namespace

bool DokumentDrucken(QPrinter& drucker, const DruckDokument& dokument, int kopien,
                     const QList<QImage>& bilder) {
    const bool eineDatei = drucker.outputFormat() == QPrinter::PdfFormat;
    Maler maler(drucker, dokument, bilder);
    for (int k = 1; k <= kopien; ++k) {
        // For a PDF only the first copy begins a job and only the last ends it.
        if ((k == 1 || !eineDatei) && !maler.beginnen())
            return false;
        if (!maler.seitenMalen()) {
            maler.abbrechen();
            return false;
        }
        if ((k == kopien || !eineDatei) && !maler.beenden())
            return false;
    }
    return true;
}
