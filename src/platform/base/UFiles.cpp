#include "platform/base/UFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

QByteArray ReadFile(const QString& fileName) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError) return content;
    }
    throw EFileError(QString("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
}

void RemoveStrayTemporaries(const QString& fileName) {
    // The temporary has no name until it is finished; then it takes one like "Demo.qpx.Ab3xY9" for the moment before
    // the rename, and a kill in that moment leaves it behind.
    const QFileInfo target(fileName);
    const QRegularExpression stray('^' + QRegularExpression::escape(target.fileName()) + R"(\.[A-Za-z0-9]{6}$)");
    const QDir folder = target.dir();
    for (const QString& name : folder.entryList({target.fileName() + ".??????"}, QDir::Files | QDir::Hidden)) {
        if (stray.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    }
}

void ReplaceFile(const QString& fileName, const QByteArray& content) {
    RemoveStrayTemporaries(fileName);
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
