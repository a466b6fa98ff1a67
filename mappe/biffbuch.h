#pragma once

#include "mappe/biffformate.h"
#include "mappe/blattinhalt.h"
#include "mappe/zellwert.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class BiffFolge;
class BiffSatzLeser;
struct BiffSatz;

// The workbook stream of an .xls file. BIFF8, and BIFF5/7 of older files, give the workbook's records first
// (sheets, shared strings, number formats, date system, code page), then one part per sheet with its cells.
// The oldest files, BIFF2 to BIFF4, are one worksheet's part alone, its formats before its cells; a BIFF4
// workbook holds such a part after the header of each of its sheets. Cells give what the file stores: texts,
// numbers (dates by their number format), booleans, error values and the stored results of formulas. Every
// record is checked against the stream; what does not fit is damage.
class BiffBuch {
public:
    // False when the stream holds no workbook or worksheet, is damaged or encrypted.
    bool lesen(QByteArray strom);

    QStringList blattNamen() const;
    // False when there is no such worksheet or its part is damaged.
    bool blattLesen(const QString& name, Blattinhalt& inhalt) const;

private:
    struct Blatt {
        QString name;
        std::uint32_t position = 0; // of the sheet's BOF record
    };
    // The cell of a formula whose text result comes in the record after it (row 0: none).
    struct Formelziel {
        int zeile = 0;
        int spalte = 0;
    };
    struct Lauf;

    bool mappeLesen(BiffSatzLeser& leser);
    bool buendelLesen(BiffSatzLeser& leser);
    bool satzLesen(const BiffSatz& satz, BiffSatzLeser& leser);
    void blattAufnehmen(QString name, qsizetype position);
    bool texteLesen(BiffFolge& folge, const std::vector<std::int64_t>& gebraucht, std::vector<QString>& texte,
                    std::uint32_t& gehalten) const;
    bool texteEinsetzen(Lauf& lauf) const;
    bool zelleLesen(const BiffSatz& satz, BiffSatzLeser& leser, Lauf& lauf) const;
    bool formelLesen(QByteArrayView ergebnis, int zeile, int spalte, BiffZellformat format, Lauf& lauf) const;
    bool formeltextLesen(const BiffSatz& satz, BiffSatzLeser& leser, Lauf& lauf) const;

    QByteArray strom_;
    int version_ = 8; // 2, 3, 4, 5 or 8
    BiffFormate formate_;
    std::vector<Blatt> blaetter_;
    // The shared strings stay in the stream: a sheet takes those its cells name.
    qsizetype texteAb_ = -1; // where their record starts; -1: the workbook has none
    std::uint32_t texteAnzahl_ = 0;
};
