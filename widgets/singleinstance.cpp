#include "widgets/singleinstance.h"

#include "base/laufzeitordner.h"

#include <QDir>
#include <QLocalSocket>
#include <QTimer>

namespace {
constexpr QByteArrayView anfrage = "raise\n";
constexpr qint64 maxAntwort = 16;
} // namespace

SingleInstance::SingleInstance(QString name, QString ordner, QObject* parent)
    : QObject(parent)
    , name_(std::move(name))
    , ordner_(ordner.isEmpty() ? Laufzeitordner() : std::move(ordner)) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::anfrageBeantworten);
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (sperre_)
        sperre_->unlock();
}

QString SingleInstance::pfad() const {
    return ordner_.isEmpty() ? QString() : QDir(ordner_).filePath(name_);
}

SingleInstance::Sicherung SingleInstance::sichern() {
    if (sperre_ && sperre_->isLocked())
        return Sicherung::Erhalten;
    if (pfad().isEmpty())
        return Sicherung::OhneSchutz;
    sperre_ = std::make_unique<QLockFile>(pfad() + QStringLiteral(".lock"));
    // A living owner keeps its lock however long it runs; a dead one's lock is taken over.
    sperre_->setStaleLockTime(0);
    if (!sperre_->tryLock(0)) {
        // Only a lock that another process holds means another instance; a lock that cannot be made at
        // all must not keep the user from working.
        return sperre_->error() == QLockFile::LockFailedError ? Sicherung::Besetzt : Sicherung::OhneSchutz;
    }
    // The socket of a crashed instance may still lie there; it is ours now.
    QLocalServer::removeServer(pfad());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(pfad());
    return Sicherung::Erhalten;
}

bool SingleInstance::ersteNachVorne(int wartezeitMs) {
    QLocalSocket socket;
    socket.setReadBufferSize(maxAntwort);
    socket.connectToServer(pfad());
    if (!socket.waitForConnected(wartezeitMs))
        return false;
    socket.write(anfrage.data(), anfrage.size());
    if (!socket.waitForBytesWritten(wartezeitMs))
        return false;
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() >= maxAntwort || !socket.waitForReadyRead(wartezeitMs))
            return false;
    }
    return socket.readLine(maxAntwort).trimmed() == "1";
}

void SingleInstance::anfrageBeantworten() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Never more than one short line is held, however much is sent.
        socket->setReadBufferSize(MaxAnfrage);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(AnfrageWartezeitMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= MaxAnfrage)
                    socket->abort();
                return;
            }
            const bool gehoben =
                socket->readLine(MaxAnfrage) == anfrage.toByteArray() && nachVorne_ && nachVorne_();
            socket->write(gehoben ? "1\n" : "0\n");
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}
