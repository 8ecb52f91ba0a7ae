#include "editor/shell/update/UVUpdater.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include "foundation/bus/UUtilsBroadcast.h"
#include "platform/base/UFiles.h"
#include "support/UTestProcess.h"
#include "support/UTestSupport.h"
#include "support/UTestWait.h"

namespace {

/// A web server on the loopback interface, with a certificate of its own for 127.0.0.1 that the test may trust.
class TVersionServer {
public:
    TVersionServer() {
        const QString key = ScratchPath("server.key");
        const QString certificate = ScratchPath("server.pem");
        RunTool("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                            "subjectAltName=IP:127.0.0.1"});
        FCertificate = QSslCertificate(ReadFile(certificate));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(FCertificate);
        tls.setPrivateKey(QSslKey(ReadFile(key), QSsl::Ec));
        FServer.setSslConfiguration(tls);
        QObject::connect(&FServer, &QSslServer::pendingConnectionAvailable, [this] { Accept(); });
        FServer.listen(QHostAddress::LocalHost);
    }

    ~TVersionServer() { QSslConfiguration::setDefaultConfiguration(FSavedDefault); }

    QString Host() const { return "127.0.0.1:" + QString::number(FServer.serverPort()); }

    void Trust() {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(FCertificate);
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    /// The body of the answers to come. While `Hold` is on, requests wait unanswered.
    QByteArray Answer;
    bool Hold = false;
    QStringList Requests;

    void Release() {
        Hold = false;
        for (QSslSocket* socket : FWaiting) Respond(*socket);
        FWaiting.clear();
    }

private:
    void Accept() {
        auto* socket = static_cast<QSslSocket*>(FServer.nextPendingConnection());
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            const QByteArray head = socket->readAll();
            Requests += QString::fromLatin1(head.left(head.indexOf("\r\n")));
            Hold ? FWaiting.push_back(socket) : Respond(*socket);
        });
    }

    void Respond(QSslSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(Answer.size()) + "\r\n\r\n" + Answer);
        socket.disconnectFromHost();
    }

    QSslServer FServer;
    QSslCertificate FCertificate;
    QSslConfiguration FSavedDefault = QSslConfiguration::defaultConfiguration();
    std::vector<QSslSocket*> FWaiting;
};

class Updater : public testing::Test {
protected:
    Updater()
        : FSubscription([this](const TVSender&, TVMessage message) {
              if (message == messageUpdaterChecking) Messages += "checking";
              if (message == messageUpdaterChecked) Messages += "checked";
          }) {}

    /// Runs one check to its end.
    void Check(TVUpdater& updater) {
        const qsizetype ends = Messages.count("checked") + 1;
        updater.Check();
        ASSERT_TRUE(WaitUntil([&] { return Messages.count("checked") == ends; }));
    }

    TVersionServer Server;
    QStringList Messages;

private:
    TVSubscription FSubscription;
};

TEST_F(Updater, AsksTheServerOverVerifiedTlsAndOffersAnyOtherVersion) {
    Server.Trust();
    const struct {
        QByteArray answer;
        bool available;
    } cases[] = {
        {R"({"version": "99.0.0.1", "notes": [1, 2]})", true},
        {R"({"version": "0.0.0.1"})", true},
        {R"({"version": ")" + TVUpdater::CurrentVersion().toUtf8() + R"("})", false},
    };
    for (const auto& [answer, available] : cases) {
        Server.Answer = answer;
        TVUpdater updater(Server.Host());
        Check(updater);
        EXPECT_TRUE(updater.Checked()) << answer.constData();
        EXPECT_EQ(updater.Available(), available) << answer.constData();
        // A check that succeeded is not repeated.
        updater.Check();
        FlushEvents();
    }
    EXPECT_EQ(Server.Requests, QStringList(3, "GET /funcs/getcurrentversion.php HTTP/1.1"));
    EXPECT_EQ(Messages, (QStringList{"checking", "checked", "checking", "checked", "checking", "checked"}));
}

TEST_F(Updater, AFailedCheckEndsQuietlyAndCanBeTriedAgain) {
    Server.Trust();
    TVUpdater updater(Server.Host());
    for (const QByteArray answer : {R"({"version": 3})", "", "<html>", R"({"other": "1.0"})", R"(["1.0"])"}) {
        Server.Answer = answer;
        Check(updater);
        EXPECT_FALSE(updater.Checked()) << answer.constData();
        EXPECT_TRUE(updater.ServerVersion().isEmpty()) << answer.constData();
    }
    EXPECT_EQ(Server.Requests.size(), 5);
}

TEST_F(Updater, RefusesACertificateThatIsNotTrusted) {
    Server.Answer = R"({"version": "99.0"})";
    TVUpdater updater(Server.Host());
    Check(updater);
    EXPECT_FALSE(updater.Checked());
    EXPECT_TRUE(Server.Requests.isEmpty());
}

TEST_F(Updater, AnAnswerAfterTheUpdaterIsGoneReachesNothing) {
    Server.Trust();
    Server.Answer = R"({"version": "99.0"})";
    Server.Hold = true;
    {
        TVUpdater updater(Server.Host());
        updater.Check();
        ASSERT_TRUE(WaitUntil([&] { return !Server.Requests.isEmpty(); }));
    }
    Server.Release();
    FlushEvents();
    EXPECT_EQ(Messages, QStringList({"checking"}));
}

TEST_F(Updater, AsksNothingWithoutAHost) {
    TVUpdater updater({});
    updater.Check();
    FlushEvents();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_TRUE(Server.Requests.isEmpty());
}

}  // namespace
