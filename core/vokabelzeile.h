#pragma once

#include "core/feldwerte.h"
#include "core/vokabel.h"

#include <QString>

class RecordLeser;
class RecordSchreiber;

// Reads the word lines of one unit file of the given version.
class VokabelLeser {
public:
    static constexpr int felderProVokabel = 24;

    VokabelLeser(RecordLeser& leser, bool version30)
        : leser_(leser)
        , version30_(version30) {}

    // The 24 fields of the next line. False when the line is damaged (too few fields, a number or date
    // that does not convert); the word is then partly filled. Wert and LektionNr are left to the caller.
    bool lesen(Vokabel& v);

    // The next line's 24 fields, checked as lesen() checks them, without decoding any text: the foreign
    // word, the meaning and the annotation stay as they stand in the file, feld(1) to feld(3).
    bool pruefen();
    QByteArrayView feld(int i) const { return felder_[i]; }

    // The next line's 24 fields, as pruefen() reads them, without checking their numbers and dates; false when
    // the line is too short.
    bool gliedern();

private:
    // Count, results and dates of the fields just read.
    bool verlaufLesen(Vokabel& v);
    // The same for a line whose numbers and dates all take the quick readings; false, with nothing
    // written, for any other line.
    bool verlaufSchnellLesen(Vokabel& v) const;

    RecordLeser& leser_;
    bool version30_ = true;
    DatumFeldLeser daten_;
    QByteArrayView felder_[24];
    Vokabel pruefwort_; // takes the numbers and dates of a line that is only checked
};

// Appends the word's 24-field line, as "V 3.0" writes it.
void VokabelSchreiben(RecordSchreiber& schreiber, const Vokabel& v);

// The file's first line: "V 3.0" and the header dates.
void KopfSchreiben(RecordSchreiber& schreiber, const QString& kopf);
