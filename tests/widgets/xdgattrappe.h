#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A desktop opener of our own first on the path while it lives: it notes each address it was given and,
// after a pause, ends with the exit status the test chose, as xdg-open does once it has looked for a
// program for the address.
class XdgAttrappe {
public:
    XdgAttrappe() {
        QFile skript(ordner_.filePath(QStringLiteral("xdg-open")));
        if (ordner_.isValid() && skript.open(QIODevice::WriteOnly)) {
            skript.write("#!/bin/sh\n"
                         "sleep \"${XDG_TEST_WARTEN:-0}\"\n"
                         "printf '%s\\n' \"$1\" >> \"$XDG_TEST_PROTOKOLL\"\n"
                         "exit \"${XDG_TEST_STATUS:-0}\"\n");
            skript.close();
            bereit_ = skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        pfadVorher_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(ordner_.path()) + ':' + pfadVorher_);
        qputenv("XDG_TEST_PROTOKOLL", QFile::encodeName(protokoll()));
        antworten(0);
    }
    ~XdgAttrappe() {
        qputenv("PATH", pfadVorher_);
        qunsetenv("XDG_TEST_PROTOKOLL");
        qunsetenv("XDG_TEST_STATUS");
        qunsetenv("XDG_TEST_WARTEN");
    }
    XdgAttrappe(const XdgAttrappe&) = delete;
    XdgAttrappe& operator=(const XdgAttrappe&) = delete;

    bool bereit() const { return bereit_; }

    // The exit status of the next runs, given after the pause (seconds).
    void antworten(int status, const QByteArray& pause = "0.2") const {
        qputenv("XDG_TEST_STATUS", QByteArray::number(status));
        qputenv("XDG_TEST_WARTEN", pause);
    }

    // The addresses given so far, in order.
    QStringList gegeben() const {
        QFile f(protokoll());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

private:
    QString protokoll() const { return ordner_.filePath(QStringLiteral("gegeben")); }

    QTemporaryDir ordner_;
    QByteArray pfadVorher_;
    bool bereit_ = false;
};
