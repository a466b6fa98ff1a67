#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second screensaver of the same kind (full screen and settings share one, the preview has its
// own) from running beside the first: held from before the words are read until the program ends.
// A lock left behind by a crashed process is taken over. The lock lives in the user's own runtime folder;
// when it cannot be made at all, the screensaver runs without it.
class Titelsperre {
public:
    // `ordner` empty: the user's runtime folder (Laufzeitordner).
    explicit Titelsperre(const QString& titel, const QString& ordner = QString());
    bool erhalten() const { return erhalten_; }
    QString pfad() const { return datei_ ? datei_->fileName() : QString(); }

private:
    std::unique_ptr<QLockFile> datei_;
    bool erhalten_ = false;
};
