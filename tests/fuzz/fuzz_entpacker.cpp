// Any bytes as a packed answer, gzip or deflate: nothing may crash or leak, and the bytes cut into pieces of
// any size, with little room each time, must unpack as they do in one piece with room enough: the same
// verdict, and where the data is sound, the same bytes and the same end.
#include "net/entpacker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 Hoechstens = 4 << 20; // a bomb's bytes past this are not the fuzzer's business

struct Ergebnis {
    bool ok = true;
    bool vollstaendig = false;
    bool zuViel = false;
    QByteArray bytes;
};

Ergebnis entpacken(Entpacker::Art art, const QByteArray& daten, qsizetype stueck, qint64 raum) {
    Entpacker e(art);
    Ergebnis r;
    for (qsizetype i = 0; i < daten.size() && r.ok; i += stueck) {
        const qsizetype n = std::min(stueck, daten.size() - i);
        e.geben(daten.constData() + i, n);
        while (!e.leer() && r.bytes.size() < Hoechstens) {
            const qsizetype vorher = r.bytes.size();
            if (!e.entpacken(r.bytes, std::min(Hoechstens, r.bytes.size() + raum))) {
                r.ok = false;
                break;
            }
            if (r.bytes.size() == vorher && !e.leer() && r.bytes.size() < Hoechstens)
                std::abort(); // it holds bytes back yet gives none, though there is room
        }
        if (r.bytes.size() >= Hoechstens) {
            r.zuViel = true;
            return r;
        }
    }
    r.vollstaendig = e.vollstaendig();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2)
        return 0;
    const auto art = (daten[0] & 1) ? Entpacker::Art::Gzip : Entpacker::Art::Deflate;
    const qsizetype stueck = 1 + (daten[0] >> 1);  // 1 to 128 bytes a piece
    const qint64 raum = 1 + qint64(daten[1]) * 97; // 1 to some 24 KB of room a call
    const QByteArray rest(reinterpret_cast<const char*>(daten + 2), qsizetype(groesse - 2));
    const Ergebnis ganz = entpacken(art, rest, std::max<qsizetype>(rest.size(), 1), Hoechstens);
    const Ergebnis stueckweise = entpacken(art, rest, stueck, raum);
    if (ganz.zuViel || stueckweise.zuViel)
        return 0;
    if (ganz.ok != stueckweise.ok)
        std::abort();
    if (ganz.ok && (ganz.vollstaendig != stueckweise.vollstaendig || ganz.bytes != stueckweise.bytes))
        std::abort();
    return 0;
}
