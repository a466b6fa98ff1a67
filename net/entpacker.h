#pragma once

#include <QByteArray>
#include <memory>

// Unpacks an answer's gzip or deflate content piece by piece as it arrives (zlib), with every check zlib
// makes: damaged data fails, and whether the stream came to its end is known. Never unpacks more than the
// caller has room for; what it could not unpack yet waits here for the next call.
class Entpacker {
public:
    enum class Art { Gzip, Deflate };

    explicit Entpacker(Art art);
    ~Entpacker();
    Entpacker(const Entpacker&) = delete;
    Entpacker& operator=(const Entpacker&) = delete;

    // Hands over the next compressed bytes; only once the last ones are used up (leer()).
    void geben(const char* zeichen, qsizetype n);
    // Unpacks into `ziel` until it holds `bis` bytes or what was given is used up; false when the data is
    // damaged.
    bool entpacken(QByteArray& ziel, qint64 bis);

    bool leer() const { return gelesen_ >= eingabe_.size(); }
    // The compressed stream came to its end.
    bool vollstaendig() const { return ende_; }
    qint64 eingang() const { return eingang_; }
    qint64 ausgang() const { return ausgang_; }

private:
    bool beginnen(int fensterBits);

    struct Zustand;
    std::unique_ptr<Zustand> z_;
    Art art_;
    QByteArray eingabe_;
    qsizetype gelesen_ = 0;
    qint64 eingang_ = 0;
    qint64 ausgang_ = 0;
    bool ende_ = false;
    bool roh_ = false; // "deflate" without its zlib wrapper, as some servers send it
};
