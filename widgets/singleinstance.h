#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// One running program per user: a lock file, plus a local socket over which a later start asks the running
// one to bring its main window to the front.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name = QStringLiteral("MorvquilMutex"), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only instance: it now holds the lock (one left by a crashed process is taken
    // over) and listens for later starts.
    bool sichern();

    // From a later start: asks the running instance to raise its main window; true when it did.
    bool ersteNachVorne(int wartezeitMs = 3000);

    // How the running instance answers: raise the main window, true when there is one to raise.
    void setNachVorne(std::function<bool()> aufruf) { nachVorne_ = std::move(aufruf); }

    // Where the lock and the socket live: the user's runtime folder.
    QString pfad() const;

private:
    void anfrageBeantworten();

    QString name_;
    std::unique_ptr<QLockFile> sperre_;
    QLocalServer server_;
    std::function<bool()> nachVorne_;
};
