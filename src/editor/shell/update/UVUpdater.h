// Asking the maker's web server which version is current.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

/// The HTTPS address of `path` on that host.
QUrl WebAddress(const QString& host, const QString& path);

/// Announces a check with `messageUpdaterChecking`, and its end, whatever came of it, with `messageUpdaterChecked`.
class TVUpdater {
public:
    /// While `host` is empty, no request is made.
    explicit TVUpdater(const QString& host);
    ~TVUpdater();

    /// Returns at once. Nothing while a check runs, or after one has succeeded.
    void Check();

    static QString CurrentVersion();
    /// Empty until a check has succeeded.
    const QString& ServerVersion() const { return FServerVersion; }
    bool Checked() const { return !FServerVersion.isEmpty(); }
    /// Any other version counts as newer.
    bool Available() const { return Checked() && FServerVersion != CurrentVersion(); }

private:
    void Request();
    void Finish(QNetworkReply& reply);

    QString FHost;
    QString FServerVersion;
    bool FIsChecking = false;
    std::unique_ptr<QNetworkAccessManager> FNetwork;
};
