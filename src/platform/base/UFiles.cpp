#include "platform/base/UFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray ReadFile(const QString& fileName) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError) return content;
    }
    throw EFileError(QString("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
}

void ReplaceFile(const QString& fileName, const QByteArray& content) {
    // Unbuffered, because a buffer that is flushed only by commit() can fail unnoticed on a full disk.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(content) == content.size() &&
        file.commit()) {
        return;
    }
    throw EFileError(QString("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
}

void CreateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) throw EFileError(QString("Cannot create folder \"%1\".").arg(folder));
}

bool FileExists(const QString& fileName) {
    return QFileInfo(fileName).isFile();
}

QString LowerExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot > fileName.lastIndexOf('/') ? fileName.mid(dot).toLower() : QString();
}

QString WithTrailingSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}
