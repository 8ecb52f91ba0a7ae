#include "platform/desktop/UHandOff.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qint64 kHeaderSize = sizeof(quint32);
constexpr qint64 kMaxPathBytes = 64 * 1024;
constexpr char kImported = 1;

QString SocketName(TProcessId editor) {
    return RuntimeFileName(QString("editor-%1").arg(editor));
}

bool IsPeerThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

QByteArray Encode(const QString& path) {
    const qsizetype unitCount = path.size() + 1;
    QByteArray message(kHeaderSize + unitCount * sizeof(char16_t), 0);
    qToLittleEndian<quint32>(message.size() - kHeaderSize, message.data());
    qToLittleEndian<quint16>(path.utf16(), unitCount, message.data() + kHeaderSize);
    return message;
}

QString DecodePath(const QByteArray& bytes) {
    QString path(bytes.size() / sizeof(char16_t), QChar());
    qFromLittleEndian<quint16>(bytes.data(), path.size(), path.data());
    return path.left(path.indexOf(QChar()));
}

/// Hanging up is an answer too, so the line is closed when the last copy of the answer goes.
THandOffAnswer AnswerOn(QLocalSocket& socket) {
    const std::shared_ptr<QPointer<QLocalSocket>> line(new QPointer(&socket), [](QPointer<QLocalSocket>* kept) {
        if (*kept) (*kept)->disconnectFromServer();
        delete kept;
    });
    return [line](bool isImported) {
        if (!*line || (*line)->state() != QLocalSocket::ConnectedState) return;
        (*line)->putChar(isImported ? kImported : 0);
        (*line)->flush();
    };
}

}  // namespace

THandOffServer::THandOffServer(TReceiver receiver)
    : FReceiver(std::move(receiver)), FServer(std::make_unique<QLocalServer>()) {
    QObject::connect(FServer.get(), &QLocalServer::newConnection, FServer.get(), [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) Accept(*socket);
    });
    const QString name = SocketName(QCoreApplication::applicationPid());
    // A killed editor leaves its socket behind, and process ids come round again.
    QLocalServer::removeServer(name);
    // The socket is made private before it is reachable under its name.
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    FServer->listen(name);
}

THandOffServer::~THandOffServer() = default;

void THandOffServer::Accept(QLocalSocket& socket) {
    QObject::connect(&socket, &QLocalSocket::disconnected, &socket, &QObject::deleteLater);
    if (!IsPeerThisUser(socket)) return socket.abort();
    socket.setReadBufferSize(kHeaderSize + kMaxPathBytes);
    QObject::connect(&socket, &QLocalSocket::readyRead, FServer.get(), [this, &socket] { Receive(socket); });
}

void THandOffServer::Receive(QLocalSocket& socket) {
    if (socket.bytesAvailable() < kHeaderSize) return;
    const qint64 pathBytes = qFromLittleEndian<quint32>(socket.peek(kHeaderSize).constData());
    if (pathBytes > kMaxPathBytes) return socket.abort();
    if (socket.bytesAvailable() < kHeaderSize + pathBytes) return;

    socket.disconnect(FServer.get());
    const QString path = DecodePath(socket.read(kHeaderSize + pathBytes).mid(kHeaderSize));
    // The receiver may open a dialog, whose event loop must not run inside the socket's own signal.
    QTimer::singleShot(0, FServer.get(), [this, path, answer = AnswerOn(socket)] { FReceiver(path, answer); });
}

void SendHandOff(TProcessId editor, const QString& path, QObject& context, THandOffAnswer onAnswer) {
    auto* socket = new QLocalSocket(&context);
    // The socket's own signals end with it; this object's end as soon as the answer is known.
    auto* listener = new QObject(socket);
    const auto finish = [socket, listener, &context, onAnswer = std::move(onAnswer)] {
        const bool isImported = socket->bytesAvailable() > 0 && socket->read(1).front() == kImported;
        socket->disconnect(listener);
        socket->deleteLater();
        QTimer::singleShot(0, &context, [onAnswer, isImported] { onAnswer(isImported); });
    };
    QObject::connect(socket, &QLocalSocket::readyRead, listener, finish);
    QObject::connect(socket, &QLocalSocket::errorOccurred, listener, finish);
    QObject::connect(socket, &QLocalSocket::connected, listener, [socket, path, finish] {
        if (!IsPeerThisUser(*socket)) return finish();
        socket->write(Encode(path));
    });
    socket->connectToServer(SocketName(editor));
}
