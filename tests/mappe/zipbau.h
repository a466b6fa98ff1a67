#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <optional>
#include <zlib.h>

// Zip files put together byte by byte, hostile ones included: every size and field the reader might
// trust can be set to a lie.
namespace zipbau {

struct Teil {
    QByteArray name;
    QByteArray inhalt;  // deflated by `bauen`, unless `gepackt` is given
    QByteArray gepackt; // a deflate stream as it is; `crc` and `groesse` say what it inflates to
    std::uint32_t crc = 0;
    std::uint32_t groesse = 0;
    bool speichern = false; // stored, not deflated
    std::uint16_t methode = 8;
    std::optional<std::uint32_t> angabeGroesse;       // declared unpacked size, both headers
    std::optional<std::uint32_t> lokalGepacktGroesse; // the local header's compressed size
    std::optional<std::uint32_t> verzeichnisGepacktGroesse;
};

inline Teil teil(const QByteArray& name, const QByteArray& inhalt) {
    Teil t;
    t.name = name;
    t.inhalt = inhalt;
    return t;
}

inline QByteArray deflate(const QByteArray& daten, int flush = Z_FINISH) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray aus(int(deflateBound(&s, uLong(daten.size()))) + 64, Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.constData()));
    s.avail_in = uInt(daten.size());
    s.next_out = reinterpret_cast<Bytef*>(aus.data());
    s.avail_out = uInt(aus.size());
    ::deflate(&s, flush);
    aus.truncate(qsizetype(s.total_out));
    deflateEnd(&s);
    return aus;
}

// A deflate stream of `mib` MiB of zero bytes in little room: one flushed block of a MiB, repeated.
inline Teil nullen(const QByteArray& name, std::uint32_t mib) {
    const QByteArray mibNullen(1 << 20, '\0');
    const QByteArray block = deflate(mibNullen, Z_FULL_FLUSH);
    Teil t;
    t.name = name;
    t.gepackt.reserve(block.size() * mib + 2);
    const uLong crcMib =
        crc32(0, reinterpret_cast<const Bytef*>(mibNullen.constData()), uInt(mibNullen.size()));
    uLong c = 0;
    for (std::uint32_t i = 0; i < mib; ++i) {
        t.gepackt += block;
        c = crc32_combine(c, crcMib, 1 << 20);
    }
    t.gepackt += QByteArray("\x03\x00", 2); // the last block, empty
    t.crc = std::uint32_t(c);
    t.groesse = std::uint32_t(std::min<std::uint64_t>(std::uint64_t(mib) << 20, 0xffffffffu));
    return t;
}

inline void le16(QByteArray& a, std::uint32_t v) {
    a += char(v & 0xff);
    a += char((v >> 8) & 0xff);
}
inline void le32(QByteArray& a, std::uint32_t v) {
    le16(a, v & 0xffff);
    le16(a, v >> 16);
}

inline QByteArray bauen(const QList<Teil>& teile) {
    QByteArray datei;
    QByteArray verzeichnis;
    for (Teil t : teile) {
        if (t.gepackt.isEmpty() || !t.inhalt.isEmpty()) {
            t.crc = std::uint32_t(
                crc32(0, reinterpret_cast<const Bytef*>(t.inhalt.constData()), uInt(t.inhalt.size())));
            t.groesse = std::uint32_t(t.inhalt.size());
            t.gepackt = t.speichern ? t.inhalt : deflate(t.inhalt);
            if (t.speichern && t.methode == 8)
                t.methode = 0;
        }
        const std::uint32_t groesse = t.angabeGroesse.value_or(t.groesse);
        const std::uint32_t gepackt = std::uint32_t(t.gepackt.size());
        const std::uint32_t versatz = std::uint32_t(datei.size());
        le32(datei, 0x04034b50);
        le16(datei, 20);
        le16(datei, 0);
        le16(datei, t.methode);
        le32(datei, 0);
        le32(datei, t.crc);
        le32(datei, t.lokalGepacktGroesse.value_or(gepackt));
        le32(datei, groesse);
        le16(datei, std::uint32_t(t.name.size()));
        le16(datei, 0);
        datei += t.name + t.gepackt;

        le32(verzeichnis, 0x02014b50);
        le16(verzeichnis, 20);
        le16(verzeichnis, 20);
        le16(verzeichnis, 0);
        le16(verzeichnis, t.methode);
        le32(verzeichnis, 0);
        le32(verzeichnis, t.crc);
        le32(verzeichnis, t.verzeichnisGepacktGroesse.value_or(gepackt));
        le32(verzeichnis, groesse);
        le16(verzeichnis, std::uint32_t(t.name.size()));
        for (int i = 0; i < 4; ++i)
            le16(verzeichnis, 0);
        le32(verzeichnis, 0);
        le32(verzeichnis, versatz);
        verzeichnis += t.name;
    }
    const std::uint32_t start = std::uint32_t(datei.size());
    datei += verzeichnis;
    le32(datei, 0x06054b50);
    le32(datei, 0);
    le16(datei, std::uint32_t(teile.size()));
    le16(datei, std::uint32_t(teile.size()));
    le32(datei, std::uint32_t(verzeichnis.size()));
    le32(datei, start);
    le16(datei, 0);
    return datei;
}

} // namespace zipbau
