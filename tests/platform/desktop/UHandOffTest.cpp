#include "platform/desktop/UHandOff.h"

#include <QLocalSocket>

#include "support/UTestSupport.h"

namespace {

const QString kPath = QString::fromUtf16(u"/Recordings/Caf\u00e9 \U0001F600/record.info");

bool SendAndWait(
    TProcessId editor, const std::function<void()>& meanwhile = [] {}) {
    QObject context;
    std::optional<bool> answer;
    SendHandOff(editor, kPath, context, [&](bool isImported) { answer = isImported; });
    meanwhile();
    EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
}

}  // namespace

TEST(HandOff, TheSenderWaitsForTheEditorsAnswer) {
    THandOffAnswer pending;
    const THandOffServer server([&](const QString& path, THandOffAnswer answer) {
        EXPECT_EQ(path, kPath);
        pending = std::move(answer);
    });
    const auto answerWith = [&](std::optional<bool> isImported) {
        return SendAndWait(QCoreApplication::applicationPid(), [&] {
            ASSERT_TRUE(WaitUntil([&] { return pending != nullptr; }));
            if (isImported) pending(*isImported);
            pending = nullptr;
        });
    };

    EXPECT_TRUE(answerWith(true));
    EXPECT_FALSE(answerWith(false));
    EXPECT_FALSE(answerWith(std::nullopt));
    EXPECT_FALSE(SendAndWait(QCoreApplication::applicationPid() + 1));
}

TEST(HandOff, TheSocketIsPrivateAndHangsUpOnAHugeMessage) {
    const THandOffServer server([](const QString&, const THandOffAnswer&) { ADD_FAILURE(); });
    const QString name = RuntimeFileName(QString("editor-%1").arg(QCoreApplication::applicationPid()));
    EXPECT_FALSE(QFile::permissions(name) & (QFile::WriteGroup | QFile::WriteOther));

    QLocalSocket socket;
    socket.connectToServer(name);
    ASSERT_TRUE(socket.waitForConnected(kPatienceMs));
    socket.write(QByteArray(8, '\x7f'));

    EXPECT_TRUE(WaitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
}
