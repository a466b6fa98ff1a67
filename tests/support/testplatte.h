#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>

// A small file system of its own on a test folder: a nearly full disk, one that turns read-only, one that
// can't hold extended attributes. Mounting needs root; bereit() is false where the test may not mount.
class Testplatte {
public:
    enum Art {
        Klein,        // tmpfs of 64 KiB
        OhneAttribute // ramfs: no extended attributes
    };

    Testplatte(const QString& pfad, Art art)
        : pfad_(QFile::encodeName(pfad)) {
        QDir().mkpath(pfad);
        bereit_ = art == Klein ? ::mount("tmpfs", pfad_.constData(), "tmpfs", 0, "size=64k") == 0
                               : ::mount("ramfs", pfad_.constData(), "ramfs", 0, nullptr) == 0;
    }
    ~Testplatte() {
        if (bereit_)
            ::umount2(pfad_.constData(), MNT_DETACH);
    }
    Testplatte(const Testplatte&) = delete;
    Testplatte& operator=(const Testplatte&) = delete;

    bool bereit() const { return bereit_; }

    // From now on nothing on it can be written, whoever asks (root included).
    bool nurLesen() {
        return bereit_ && ::mount(nullptr, pfad_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray pfad_;
    bool bereit_ = false;
};
