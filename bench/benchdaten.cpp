/*
 * Generates unit file text that depends only on the word indexes. Each field of a word line is
 * picked by modular arithmetic from fixed tables of syllables, meanings, annotations and results.
 * A unit is a dated header line followed by consecutive word lines.
 */
#include "bench/benchdaten.h"

#include <QDate>
#include <QFile>
#include <array>

namespace {

// Syllables of several languages, so that foreign words carry the accents and letters of real units.
constexpr std::array<const char*, 32> silben{
    "é",   "lè",  "ve",  "ça",  "bœ",  "uf",  "ñi",  "ño",  "ár",  "bol", "cí",  "ón",  "grü", "ße",  "mä",  "dch",
    "ö",   "sch", "ka",  "ło",  "że",  "śl",  "ão",  "ma",  "ri",  "tà",  "ê",   "pe",  "û",   "ne",  "ï",   "ju"};
constexpr std::array<const char*, 16> bedeutungen{
    "pupil",   "cake",        "ox",      "child",         "tree",     "heart",      "to go",   "the weather",
    "a glass of water", "girl", "to remember", "kitchen", "every day", "the school", "beautiful", "to be afraid"};
constexpr std::array<const char*, 6> anmerkungen{
    "f., pl. -s",
    "irregular: je vais, tu vas, il va",
    "m. — see also the verb",
    "only in the written language",
    "Präteritum: sie ging; Perfekt: ist gegangen",
    "colloquial; in Spain also «chaval»"};

QByteArray zahl(int n) {
    return QByteArray::number(n);
}

QByteArray feld(const QByteArray& inhalt) {
    return '"' + inhalt + '"';
}

} // namespace

// Day 0 is 2019-01-01, so d = 31 gives "2019-02-01".
QByteArray BenchTag(int d) {
    return QDate(2019, 1, 1).addDays(d).toString(Qt::ISODate).toLatin1();
}

QByteArray BenchWortZeile(int i) {
    // The absolute value keeps every table index in range for negative i, while the number written
    // into the word keeps its sign.
    const auto n = std::size_t(i < 0 ? -i : i);
    QByteArray fremd;
    // Builds two to four syllables. For example, i = 1 takes three syllables at indexes 7, 20 and
    // 33 % 32 = 1, giving "ñożelè 1".
    for (std::size_t k = 0; k < 2 + n % 3; ++k)
        fremd += silben[(n * 7 + k * 13) % silben.size()];
    fremd += ' ' + zahl(i);
    const QByteArray bedeutung = bedeutungen[n % bedeutungen.size()] + QByteArray(" ") + zahl(i);
    // Words with n % 3 == 2 get no annotation, so two of every three are annotated.
    const QByteArray anmerkung = n % 3 == 2 ? QByteArray() : QByteArray(anmerkungen[n % anmerkungen.size()]);

    QByteArray z = feld(zahl(int(1 + n % 40))) + ' ' + feld(fremd) + ' ' + feld(bedeutung) + ' ' + feld(anmerkung);
    static constexpr std::array<int, 4> ergebnisse{10, 6, 3, 0};
    for (std::size_t richtung = 0; richtung < 2; ++richtung) {
        for (std::size_t k = 0; k < 5; ++k)
            z += ' ' + feld(zahl(ergebnisse[(n + k * 3 + richtung) % ergebnisse.size()]));
        // Newest first, a few days to a few months apart; the words of a unit were quizzed over years.
        int d = 2100 - int((n * 131 + richtung * 17) % 1900);
        for (std::size_t k = 0; k < 5; ++k) {
            z += ' ' + feld(BenchTag(d));
            d -= 1 + int((n + k * 11) % 40);
        }
    }
    return z + "\r\n";
}

QByteArray BenchLektion(int von, int anzahl) {
    QByteArray inhalt = "\"V 3.0\" \"2023-01-04 18:12:40<<>>2024-11-02 09:30:05<<>>2024-12-01 20:41:17\"\r\n";
    // About 300 bytes are reserved per word line, so the appends rarely reallocate.
    inhalt.reserve(anzahl * 300);
    for (int i = von; i < von + anzahl; ++i)
        inhalt += BenchWortZeile(i);
    return inhalt;
}

// Truncates any old content. The result is true only when the file opened and every byte was
// written.
bool BenchDateiSchreiben(const QString& pfad, const QByteArray& daten) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(daten) == daten.size();
}
