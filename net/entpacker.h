#pragma once

#include <QByteArray>
#include <memory>

// Unpacks an answer's gzip or deflate content piece by piece as it arrives (zlib), with every check zlib
// makes: damaged data fails, and whether the stream came to its end is known. Never unpacks more than the
// caller has room for; what it could not unpack yet waits here for the next call. "deflate" may come with
// its zlib wrapper or raw, as some servers send it; gzip may hold several members one after the other. What
// follows the end of the stream, the last gzip member's or the deflate stream's, is ignored, as gzip(1) does.
class Entpacker {
public:
    enum class Art { Gzip, Deflate };

    explicit Entpacker(Art art);
    ~Entpacker();
    Entpacker(const Entpacker&) = delete;
    Entpacker& operator=(const Entpacker&) = delete;

    // Hands over the next compressed bytes; only once the last ones are used up (leer()).
    void geben(const char* zeichen, qsizetype n);
    // Unpacks into `ziel` until it holds `bis` bytes or nothing waits any more; false when the data is
    // damaged.
    bool entpacken(QByteArray& ziel, qint64 bis);

    // Nothing waits: what was given is used up, and zlib holds back no unpacked bytes.
    bool leer() const { return gelesen_ >= eingabe_.size() && !rueckstand_; }
    // The compressed stream came to its end.
    bool vollstaendig() const { return ende_; }
    qint64 eingang() const { return eingang_; }
    qint64 ausgang() const { return ausgang_; }

private:
    bool anGrenze();
    bool beginnen(int fensterBits);

    struct Zustand;
    std::unique_ptr<Zustand> z_;
    Art art_;
    QByteArray eingabe_;
    qsizetype gelesen_ = 0;
    // The first byte of a stream, or of what follows a gzip member, until the second one decides.
    QByteArray anfang_;
    qint64 eingang_ = 0;
    qint64 ausgang_ = 0;
    bool ende_ = false;
    bool rueckstand_ = false; // zlib filled all the room it had, and may hold more
    bool nachspann_ = false;  // the bytes after the end of the stream
};
