#include "editor/shell/update/UVUpdater.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "foundation/bus/UUtilsBroadcast.h"
#include "foundation/settings/UVApp.h"
#include "platform/document/UJson.h"

namespace {

using namespace std::chrono_literals;

// The first request loads the TLS library, which must not hold up the opening of the window.
constexpr auto kStartDelay = 500ms;
constexpr int kTimeoutMs = 30'000;
constexpr qint64 kMaxAnswerSize = 64 * 1024;

QString VersionIn(const QByteArray& answer) {
    try {
        return ParseJson(answer)["version"].AsString();
    } catch (const EDocumentError&) {
        return {};
    }
}

}  // namespace

QUrl WebAddress(const QString& host, const QString& path) {
    return {"https://" + host + path};
}

TVUpdater::TVUpdater(const QString& host) : FHost(host) {}

TVUpdater::~TVUpdater() = default;

QString TVUpdater::CurrentVersion() {
    return TVApp::GetVersion();
}

void TVUpdater::Check() {
    if (FHost.isEmpty() || FIsChecking || Checked()) return;
    FIsChecking = true;
    Broadcast(messageUpdaterChecking);
    if (!FNetwork) FNetwork = std::make_unique<QNetworkAccessManager>();
    QTimer::singleShot(kStartDelay, FNetwork.get(), [this] { Request(); });
}

void TVUpdater::Request() {
    QNetworkRequest request(WebAddress(FHost, "/funcs/getcurrentversion.php"));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(kTimeoutMs);

    QNetworkReply* reply = FNetwork->get(request);
    reply->setReadBufferSize(kMaxAnswerSize);
    QObject::connect(reply, &QNetworkReply::finished, FNetwork.get(), [this, reply] { Finish(*reply); });
}

void TVUpdater::Finish(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::NoError) FServerVersion = VersionIn(reply.readAll());
    reply.deleteLater();
    FIsChecking = false;
    Broadcast(messageUpdaterChecked);
}
