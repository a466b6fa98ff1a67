#include "net/entpacker.h"

#include <algorithm>
#include <utility>
#include <zlib.h>

namespace {

bool istGzipKopf(unsigned char b0, unsigned char b1) {
    return b0 == 0x1f && b1 == 0x8b;
}

// The two bytes zlib's wrapper starts with: method deflate, a window zlib can take, and the check that
// makes them a multiple of 31. Raw deflate never starts so: its first block, were it a stored one, has zero
// bits where the wrapper has the method's.
bool istZlibKopf(unsigned char b0, unsigned char b1) {
    return (b0 & 0x0f) == Z_DEFLATED && (b0 >> 4) <= 7 && ((b0 << 8) | b1) % 31 == 0;
}

} // namespace

struct Entpacker::Zustand {
    z_stream strom{};
    bool offen = false;
};

Entpacker::Entpacker(Art art)
    : z_(std::make_unique<Zustand>())
    , art_(art) {}

Entpacker::~Entpacker() {
    if (z_->offen)
        inflateEnd(&z_->strom);
}

bool Entpacker::beginnen(int fensterBits) {
    z_->strom = z_stream{};
    z_->offen = inflateInit2(&z_->strom, fensterBits) == Z_OK;
    return z_->offen;
}

void Entpacker::geben(const char* zeichen, qsizetype n) {
    eingabe_ = std::exchange(anfang_, {}) + QByteArray(zeichen, n);
    gelesen_ = 0;
    eingang_ += n;
}

// At the start of a stream, or after a gzip member, the next two bytes decide how to go on; one alone waits
// for the next piece. False when zlib can't begin.
bool Entpacker::anGrenze() {
    if (eingabe_.size() - gelesen_ < 2) {
        anfang_ = eingabe_.mid(gelesen_);
        gelesen_ = eingabe_.size();
        return true;
    }
    const auto b0 = static_cast<unsigned char>(eingabe_[gelesen_]);
    const auto b1 = static_cast<unsigned char>(eingabe_[gelesen_ + 1]);
    if (!z_->offen) {
        if (art_ == Art::Gzip)
            return beginnen(15 + 16);
        // The wrapped form is told apart by zlib itself (15 + 32), gzip included.
        return beginnen(istZlibKopf(b0, b1) || istGzipKopf(b0, b1) ? 15 + 32 : -15);
    }
    // Only another gzip member goes on; anything else after the end is ignored.
    if (art_ != Art::Gzip || !istGzipKopf(b0, b1)) {
        nachspann_ = true;
        return true;
    }
    ende_ = false;
    return inflateReset(&z_->strom) == Z_OK;
}

bool Entpacker::entpacken(QByteArray& ziel, qint64 bis) {
    z_stream& z = z_->strom;
    while (!leer() && ziel.size() < bis) {
        if (nachspann_) {
            gelesen_ = eingabe_.size();
            break;
        }
        if (!z_->offen || ende_) {
            if (!anGrenze())
                return false;
            continue;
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
        rueckstand_ = ergebnis != Z_STREAM_END && z.avail_out == 0;
        if (ergebnis == Z_STREAM_END) {
            ende_ = true;
        } else if (ergebnis == Z_BUF_ERROR && erzeugt == 0 && gelesen_ == vorher) {
            rueckstand_ = false; // no step possible: nothing was held back
            break;
        } else if (ergebnis != Z_OK && ergebnis != Z_BUF_ERROR) {
            return false;
        }
    }
    return true;
}
