#include "mappe/xlsleser.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <QFile>

namespace {

template <typename T> struct GObjectFrei {
    void operator()(T* objekt) const { g_object_unref(objekt); }
};
template <typename T> using GObjekt = std::unique_ptr<T, GObjectFrei<T>>;

// The workbook stream of a compound document: "Workbook" (BIFF8), else "Book" (older files), whatever the
// case of the name. False when there is none, it is larger than the limit or cannot be read.
bool stromLesen(const QString& pfad, QByteArray& strom) {
    GError* fehler = nullptr;
    const GObjekt<GsfInput> datei(gsf_input_stdio_new(QFile::encodeName(pfad).constData(), &fehler));
    g_clear_error(&fehler);
    if (!datei)
        return false;
    const GObjekt<GsfInfile> dokument(gsf_infile_msole_new(datei.get(), &fehler));
    g_clear_error(&fehler);
    if (!dokument)
        return false;
    GObjekt<GsfInput> teil;
    for (const char* gesucht : {"Workbook", "Book"}) {
        const int anzahl = gsf_infile_num_children(dokument.get());
        for (int i = 0; i < anzahl && !teil; ++i) {
            const char* name = gsf_infile_name_by_index(dokument.get(), i);
            if (name && g_ascii_strcasecmp(name, gesucht) == 0)
                teil.reset(gsf_infile_child_by_index(dokument.get(), i));
        }
        if (teil)
            break;
    }
    if (!teil || gsf_input_size(teil.get()) > XlsLeser::MaxStrom)
        return false;
    // Read as the data arrives: what the directory declares allocates nothing past the file's size. Room
    // for the whole is taken at once, so that the stream takes its size and no more.
    constexpr gsf_off_t Block = 1 << 16;
    strom.clear();
    strom.reserve(qsizetype(std::min(gsf_input_size(teil.get()), gsf_input_size(datei.get()))));
    for (gsf_off_t rest = gsf_input_size(teil.get()); rest > 0;) {
        const gsf_off_t menge = std::min(rest, Block);
        const guint8* daten = gsf_input_read(teil.get(), std::size_t(menge), nullptr);
        if (!daten)
            return false;
        strom.append(reinterpret_cast<const char*>(daten), qsizetype(menge));
        rest -= menge;
    }
    return true;
}

// The file itself as the stream: the oldest worksheets have no compound document around their records.
// Read as the data arrives, up to the limit.
bool dateiLesen(const QString& pfad, QByteArray& strom) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    strom.clear();
    strom.reserve(qsizetype(std::min(datei.size(), XlsLeser::MaxStrom)));
    char block[1 << 16];
    for (qint64 menge; (menge = datei.read(block, sizeof block)) != 0;) {
        if (menge < 0 || strom.size() + menge > XlsLeser::MaxStrom)
            return false;
        strom.append(block, qsizetype(menge));
    }
    return true;
}

} // namespace

bool XlsLeser::istBiffStrom(QByteArrayView anfang) {
    // The BOF record of BIFF2, BIFF3 or BIFF4 (0x0009, 0x0209, 0x0409).
    return anfang.size() >= 2 && anfang[0] == '\x09' && (anfang[1] == 0 || anfang[1] == 2 || anfang[1] == 4);
}

std::unique_ptr<XlsLeser> XlsLeser::oeffnen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    const bool blank = istBiffStrom(datei.read(2));
    datei.close();
    QByteArray strom;
    if (!(blank ? dateiLesen(pfad, strom) : stromLesen(pfad, strom)))
        return nullptr;
    std::unique_ptr<XlsLeser> leser(new XlsLeser);
    if (!leser->buch_.lesen(std::move(strom)))
        return nullptr;
    return leser;
}

QStringList XlsLeser::namen() const {
    return buch_.blattNamen();
}

bool XlsLeser::inhaltLesen(const QString& name, Blattinhalt& inhalt) {
    return buch_.blattLesen(name, inhalt);
}
