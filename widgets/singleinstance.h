#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// One running program per user: a lock file, plus a local socket over which a later start asks the running
// one to bring its main window to the front. Both live in the user's own runtime folder.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // How the lock came out: held by this process, held by another running one, or not to be had at all
    // (no usable folder, a lock that cannot be created): the program then starts without its guard.
    enum class Sicherung { Erhalten, Besetzt, OhneSchutz };

    // `ordner` empty: the user's runtime folder (Laufzeitordner).
    explicit SingleInstance(QString name = QStringLiteral("MorvquilMutex"), QString ordner = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock (one left by a crashed process is taken over) and listens for later starts.
    Sicherung sichern();

    // From a later start: asks the running instance to raise its main window; true when it did.
    bool ersteNachVorne(int wartezeitMs = 3000);

    // How the running instance answers: raise the main window, true when there is one to raise.
    void setNachVorne(std::function<bool()> aufruf) { nachVorne_ = std::move(aufruf); }

    // Where the lock and the socket live; empty when there is no usable folder.
    QString pfad() const;

    // A request is one short line; a longer one, or none in time, ends the connection unanswered.
    static constexpr qint64 MaxAnfrage = 64;
    static constexpr int AnfrageWartezeitMs = 5000;

private:
    void anfrageBeantworten();

    QString name_;
    QString ordner_;
    std::unique_ptr<QLockFile> sperre_;
    QLocalServer server_;
    std::function<bool()> nachVorne_;
};
