#pragma once

#include <QLocale>

// The process's default locale for the life of the object: the one before comes back however the test ends.
class Gebietsschema {
public:
    explicit Gebietsschema(const QLocale& ort) { QLocale::setDefault(ort); }
    ~Gebietsschema() { QLocale::setDefault(vorher_); }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;

private:
    QLocale vorher_;
};
