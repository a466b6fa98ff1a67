#include "net/entpacker.h"

#include <algorithm>
#include <zlib.h>

struct Entpacker::Zustand {
    z_stream strom{};
    bool offen = false;
};

Entpacker::Entpacker(Art art)
    : z_(std::make_unique<Zustand>())
    , art_(art) {
    // gzip; "deflate" is the zlib format, whose header zlib tells apart itself (15 + 32).
    beginnen(art == Art::Gzip ? 15 + 16 : 15 + 32);
}

Entpacker::~Entpacker() {
    if (z_->offen)
        inflateEnd(&z_->strom);
}

bool Entpacker::beginnen(int fensterBits) {
    if (z_->offen)
        inflateEnd(&z_->strom);
    z_->strom = z_stream{};
    z_->offen = inflateInit2(&z_->strom, fensterBits) == Z_OK;
    return z_->offen;
}

void Entpacker::geben(const char* zeichen, qsizetype n) {
    eingabe_ = QByteArray(zeichen, n);
    gelesen_ = 0;
    eingang_ += n;
}

bool Entpacker::entpacken(QByteArray& ziel, qint64 bis) {
    if (!z_->offen)
        return false;
    z_stream& z = z_->strom;
    while (!leer() && ziel.size() < bis) {
        if (ende_) {
            // Only gzip may hold more than one member, one after the other.
            if (art_ != Art::Gzip || inflateReset(&z) != Z_OK)
                return false;
            ende_ = false;
        }
        const qsizetype vorher = gelesen_;
        const qsizetype alt = ziel.size();
        const qsizetype platz = qsizetype(std::min<qint64>(bis - alt, 64 * 1024));
        ziel.resize(alt + platz);
        z.next_in = reinterpret_cast<Bytef*>(eingabe_.data() + gelesen_);
        z.avail_in = uInt(eingabe_.size() - gelesen_);
        z.next_out = reinterpret_cast<Bytef*>(ziel.data() + alt);
        z.avail_out = uInt(platz);
        const int ergebnis = inflate(&z, Z_NO_FLUSH);
        const qsizetype erzeugt = platz - qsizetype(z.avail_out);
        ziel.resize(alt + erzeugt);
        gelesen_ = eingabe_.size() - qsizetype(z.avail_in);
        ausgang_ += erzeugt;
        if (ergebnis == Z_STREAM_END) {
            ende_ = true;
        } else if (ergebnis == Z_DATA_ERROR && art_ == Art::Deflate && !roh_ && ausgang_ == 0 &&
                   eingang_ == eingabe_.size()) {
            // No zlib header at the start of the first piece: raw deflate, from the start again.
            roh_ = true;
            gelesen_ = 0;
            if (!beginnen(-15))
                return false;
        } else if (ergebnis == Z_BUF_ERROR && erzeugt == 0 && gelesen_ == vorher) {
            return true; // no step possible; zlib says so rather than fail
        } else if (ergebnis != Z_OK && ergebnis != Z_BUF_ERROR) {
            return false;
        }
    }
    return true;
}
