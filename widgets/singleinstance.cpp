#include "widgets/singleinstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr QByteArrayView anfrage = "raise\n";
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , name_(std::move(name)) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::anfrageBeantworten);
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (sperre_)
        sperre_->unlock();
}

QString SingleInstance::pfad() const {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
    return QDir(ordner).filePath(name_);
}

bool SingleInstance::sichern() {
    if (sperre_ && sperre_->isLocked())
        return true;
    sperre_ = std::make_unique<QLockFile>(pfad() + QStringLiteral(".lock"));
    // A living owner keeps its lock however long it runs; a dead one's lock is taken over.
    sperre_->setStaleLockTime(0);
    if (!sperre_->tryLock(0))
        return false;
    // The socket of a crashed instance may still lie there; it is ours now.
    QLocalServer::removeServer(pfad());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(pfad());
    return true;
}

bool SingleInstance::ersteNachVorne(int wartezeitMs) {
    QLocalSocket socket;
    socket.connectToServer(pfad());
    if (!socket.waitForConnected(wartezeitMs))
        return false;
    socket.write(anfrage.data(), anfrage.size());
    if (!socket.waitForBytesWritten(wartezeitMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(wartezeitMs))
            return false;
    }
    return socket.readLine().trimmed() == "1";
}

void SingleInstance::anfrageBeantworten() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const bool gehoben = socket->readLine() == anfrage.toByteArray() && nachVorne_ && nachVorne_();
            socket->write(gehoben ? "1\n" : "0\n");
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}
