// Handing the path of a finished recording from the recorder to the editor that started it.
//
// The editor listens on a socket named after its process id, in the user's runtime folder. A message is a byte count
// (32 bits, little-endian) and the path as UTF-16 with a closing zero; the answer is one byte, 1 for imported.
// Both ends talk only to processes of the same user.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/desktop/UShell.h"

class QLocalServer;
class QLocalSocket;
class QObject;

using THandOffAnswer = std::function<void(bool isImported)>;

/// Listens for as long as it lives, on the main thread. Where it cannot, the recorder starts another editor.
class THandOffServer {
public:
    /// The sender waits until `answer` is called, which may be later; dropping it uncalled answers no.
    using TReceiver = std::function<void(const QString& path, THandOffAnswer answer)>;

    explicit THandOffServer(TReceiver receiver);
    ~THandOffServer();

private:
    void Accept(QLocalSocket& socket);
    void Receive(QLocalSocket& socket);

    TReceiver FReceiver;
    std::unique_ptr<QLocalServer> FServer;
};

/// Calls `onAnswer` once, from the event loop and only while `context` lives: false also when nobody listens.
void SendHandOff(TProcessId editor, const QString& path, QObject& context, THandOffAnswer onAnswer);
