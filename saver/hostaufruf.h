#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How xscreensaver starts a hack: "--root" draws into the window XSCREENSAVER_WINDOW names (the root
// window when it is unset), "--window-id <id>" into the given window, "--window" into a window of its own.
// Each option is taken with one dash or two; when several are given, --window-id wins over --root and
// --root over --window, as the host's own hacks do.
struct Hostaufruf {
    enum class Ziel { Keins, Wurzel, FensterId, EigenesFenster };

    Ziel ziel = Ziel::Keins;
    QString option;    // the option that chose the target, as typed
    QString fensterId; // the value after --window-id, as typed
    QString fehler;    // set when the command line cannot be used
};

// Ziel::Keins when no argument is one of the host's options: the Windows switches apply then.
Hostaufruf HostaufrufAus(const QStringList& argumente);

// A window number as the host writes it: decimal, or hexadecimal after "0x". nullopt for anything else,
// for 0 and for numbers beyond 32 bits.
std::optional<quint32> FensternummerLesen(const QString& text);

// The window a --root or --window-id start draws into: the root window, or a number.
struct Hostfenster {
    bool wurzel = false;
    quint32 nummer = 0;
    QString herkunft; // where the number came from, for messages
    QString fehler;   // set when there is no usable window
};

// xscreensaverWindow: the variable's value, nullopt when it is not set.
Hostfenster HostfensterAus(const Hostaufruf& aufruf, const std::optional<QString>& xscreensaverWindow);

// "0x1a00005", the form the host writes.
QString FensternummerText(quint32 nummer);
