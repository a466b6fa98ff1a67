#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second screensaver of the same kind (full screen and settings share one, the preview has its
// own) from running beside the first: held from before the words are read until the program ends.
// A lock left behind by a crashed process is taken over.
class Titelsperre {
public:
    explicit Titelsperre(const QString& titel);
    bool erhalten() const { return erhalten_; }

private:
    std::unique_ptr<QLockFile> datei_;
    bool erhalten_ = false;
};
