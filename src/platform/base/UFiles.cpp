#include "platform/base/UFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary of "Demo.qpx" is ".Demo.qpx.Ab3xY9.wrenfold-tmp": hidden, and of a form that no user gives a file.
constexpr char kTemporaryPrefix[] = ".";
constexpr char kTemporarySuffix[] = ".wrenfold-tmp";
constexpr int kTagLength = 6;
// A clash of six random letters or digits is rare; this many in a row is a folder that refuses new files.
constexpr int kNameAttempts = 16;
// The longest name, in bytes, on the file systems that do not say.
constexpr long kNameMax = 255;

QString RandomTag() {
    static constexpr char kTagLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < kTagLength; ++i) tag += kTagLetters[QRandomGenerator::global()->bounded(62)];
    return tag;
}

/// The name of the target as its temporaries carry it: whole, or as much of its start as leaves room for the rest
/// within the longest name that the folder takes, cut between characters.
QString NamePart(const QFileInfo& target) {
    const long nameMax = pathconf(QFile::encodeName(target.path()).constData(), _PC_NAME_MAX);
    const qsizetype room = (nameMax > 0 ? nameMax : kNameMax) - qsizetype(std::strlen(kTemporaryPrefix)) - 1 -
                           kTagLength - qsizetype(std::strlen(kTemporarySuffix));
    QString name = target.fileName();
    while (!name.isEmpty() && QFile::encodeName(name).size() > room) {
        const bool isPair = name.size() > 1 && name.back().isLowSurrogate() && name[name.size() - 2].isHighSurrogate();
        name.chop(isPair ? 2 : 1);
    }
    return name;
}

QString TemporaryName(const QFileInfo& target) {
    return target.dir().filePath(kTemporaryPrefix + NamePart(target) + '.' + RandomTag() + kTemporarySuffix);
}

/// Where a link leads, as far as it leads; the name itself when it is no link or a loop.
QString Resolved(const QString& fileName) {
    QFileInfo file(fileName);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
    return file.isSymLink() ? fileName : file.filePath();
}

/// A write holds its temporary locked for as long as it lives: the lock goes with its process, so a temporary that
/// can be locked was left by a write that was killed. A file system without locks cannot tell, and frees them all.
bool LockExclusively(const QFile& file) {
    return flock(file.handle(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

/// Each stray is removed while it is still locked. With the lock gone first, a write of the same file that has just
/// made it as its own new temporary could lock it in between, and then lose it.
void RemoveStrayTemporaries(const QFileInfo& target) {
    const QRegularExpression stray('^' + QRegularExpression::escape(kTemporaryPrefix + NamePart(target)) +
                                   "\\.[A-Za-z0-9]{" + QString::number(kTagLength) + '}' +
                                   QRegularExpression::escape(QString(kTemporarySuffix)) + '$');
    const QDir folder = target.dir();
    // Only the suffix goes to the listing, whose wildcards would take a "[" in the file's name for their own.
    const QStringList suffix{QString('*') + kTemporarySuffix};
    for (const QString& name : folder.entryList(suffix, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!stray.match(name).hasMatch()) continue;
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly) && LockExclusively(file)) QFile::remove(file.fileName());
    }
}

/// Locks a new temporary, unless a tidy-up by another write of the same file has just taken it for a stray.
bool Claim(const QFile& file) {
    struct stat status {};
    if (flock(file.handle(), LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    return fstat(file.handle(), &status) == 0 && status.st_nlink > 0;
}

}  // namespace

QByteArray ReadFile(const QString& fileName) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError) return content;
    }
    throw EFileError(QString("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
}

void ReplaceFile(const QString& fileName, const QByteArray& content) {
    TReplacingFile file(fileName);
    if (file.Open() && file.Temporary().write(content) == content.size() && file.Commit()) return;
    throw EFileError(QString("Cannot create file \"%1\". %2").arg(fileName, file.ErrorString()));
}

TReplacingFile::TReplacingFile(const QString& fileName) : FTarget(Resolved(fileName)) {}

TReplacingFile::~TReplacingFile() {
    Cancel();
}

bool TReplacingFile::Open() {
    Cancel();
    FError.clear();
    const QFileInfo target(FTarget);
    if (target.isDir()) return Fail("A folder has that name.");
    // A file that its owner protected stays as it is.
    if (target.exists() && !target.isWritable()) return Fail("The file is write-protected.");
    RemoveStrayTemporaries(target);

    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        FTemporary.setFileName(TemporaryName(target));
        if (!FTemporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (QFileInfo::exists(FTemporary.fileName())) continue;
            return Fail(FTemporary.errorString());
        }
        if (Claim(FTemporary)) {
            if (target.exists()) FTemporary.setPermissions(target.permissions());
            return true;
        }
        FTemporary.close();
    }
    return Fail("No name for a temporary file was free.");
}

bool TReplacingFile::Commit() {
    if (!FTemporary.isOpen()) return Fail(FError.isEmpty() ? "The file was not opened." : FError);
    const QString temporary = FTemporary.fileName();
    // The lock belongs to the open file, so a second descriptor keeps it from the close until the rename is done.
    // A program started meanwhile must not get it, or the temporary would stay locked for as long as that runs.
    const int kept = fcntl(FTemporary.handle(), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
        const QString reason = qt_error_string(errno);
        Cancel();
        return Fail(reason);
    }
    QFile keeper;
    keeper.open(kept, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);

    QString reason = FTemporary.error() == QFileDevice::NoError ? QString() : FTemporary.errorString();
    // A rename that reaches the disk before the content would leave an empty file after a power cut.
    if (reason.isEmpty() && fsync(FTemporary.handle()) != 0 && errno != EINVAL) reason = qt_error_string(errno);
    FTemporary.close();
    if (reason.isEmpty() && FTemporary.error() != QFileDevice::NoError) reason = FTemporary.errorString();
    if (reason.isEmpty() && std::rename(QFile::encodeName(temporary), QFile::encodeName(FTarget)) != 0) {
        reason = qt_error_string(errno);
    }
    if (reason.isEmpty()) return true;
    QFile::remove(temporary);
    return Fail(reason);
}

void TReplacingFile::Cancel() {
    if (!FTemporary.isOpen()) return;
    // Removed while it is locked, as a stray is.
    QFile::remove(FTemporary.fileName());
    FTemporary.close();
}

QString TReplacingFile::ErrorString() const {
    return FError.isEmpty() ? FTemporary.errorString() : FError;
}

bool TReplacingFile::Fail(const QString& reason) {
    FError = reason;
    return false;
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
