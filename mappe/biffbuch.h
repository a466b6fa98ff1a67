#pragma once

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

// The workbook stream of an .xls file (BIFF8, and BIFF5/7 of older files): the workbook's records first
// (sheets, shared strings, number formats, date system, code page), then one part per sheet with its cells.
// Cells give what the file stores: texts, numbers (dates by their number format), booleans, error values and
// the stored results of formulas. Every record is checked against the stream; what does not fit is damage.
class BiffBuch {
public:
    // False when the stream holds no workbook, is damaged or encrypted.
    bool lesen(QByteArray strom);

    QStringList blattNamen() const;
    // False when there is no such worksheet or its part is damaged.
    bool blattLesen(const QString& name, Blattinhalt& inhalt) const;

private:
    struct Blatt {
        QString name;
        std::uint32_t position = 0;
    };
    struct Vorrat;
    // The cell of a formula whose text result comes in the record after it (row 0: none).
    struct Formelziel {
        int zeile = 0;
        int spalte = 0;
    };

    bool satzLesen(const BiffSatz& satz, BiffSatzLeser& leser, Vorrat& vorrat);
    bool texteLesen(BiffFolge& folge);
    void zahlformateBestimmen(const Vorrat& vorrat);
    bool textLesen(BiffFolge& folge, int laengenBytes, QString& ziel) const;
    bool zelleLesen(const BiffSatz& satz, BiffSatzLeser& leser, Blattinhalt& inhalt,
                    Formelziel& formel) const;
    bool formelLesen(QByteArrayView d, int zeile, int spalte, Blattinhalt& inhalt, Formelziel& formel) const;
    bool formeltextLesen(const BiffSatz& satz, BiffSatzLeser& leser, Blattinhalt& inhalt,
                         Formelziel& formel) const;
    Zellwert zahl(std::uint16_t zellformat, double wert) const;

    QByteArray strom_;
    bool biff8_ = true;
    int codepage_ = 1252;
    bool datum1904_ = false;
    std::vector<Blatt> blaetter_;
    QString texte_;                       // the shared strings, one after another
    std::vector<std::uint32_t> anfang_;   // where each shared string starts in texte_, and the end
    std::vector<Zahlformat> zahlformate_; // the kind of each cell format's number format
};
