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
bool LockExclusively(int handle) {
    return flock(handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

/// Removes what a writer put in a work folder, and the folder. Only files lie there, all of them ours.
void RemoveWorkFolder(const QString& folder) {
    const QDir work(folder);
    for (const QString& name : work.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::remove(work.filePath(name));
    }
    QDir().rmdir(folder);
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
    for (const QFileInfo& found : folder.entryInfoList(
             suffix, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (!stray.match(found.fileName()).hasMatch()) continue;
        const QString name = found.filePath();
        const int handle = open(QFile::encodeName(name).constData(),
                                (found.isDir() ? O_DIRECTORY : 0) | O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0) continue;
        if (!LockExclusively(handle)) {
            // A write that goes on.
        } else if (found.isDir()) {
            RemoveWorkFolder(name);
        } else {
            QFile::remove(name);
        }
        close(handle);
    }
}

/// Locks a new temporary, unless a tidy-up by another write of the same file has just taken it for a stray.
bool Claim(int handle) {
    struct stat status {};
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    return fstat(handle, &status) == 0 && status.st_nlink > 0;
}

/// Why the file cannot be replaced; empty when it can.
QString RefusalToReplace(const QFileInfo& target) {
    if (target.isDir()) return "A folder has that name.";
    // A file that its owner protected stays as it is.
    if (target.exists() && !target.isWritable()) return "The file is write-protected.";
    return {};
}

/// A rename that reaches the disk before the content would leave an empty file after a power cut. Empty when done.
QString Synced(int handle) {
    return fsync(handle) == 0 || errno == EINVAL ? QString() : qt_error_string(errno);
}

QString Renamed(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
               ? QString()
               : qt_error_string(errno);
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
    if (file.Open() && WriteWhole(file.Temporary(), content) && file.Commit()) return;
    throw EFileError(QString("Cannot create file \"%1\". %2").arg(fileName, file.ErrorString()));
}

bool WriteWhole(QFile& file, QByteArrayView bytes) {
    // A write that the disk cuts short gives no reason; the next one meets the limit at once and gives it.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

TReplacement::TReplacement(const QString& fileName) : FTarget(Resolved(fileName)) {}

bool TReplacement::Begin() {
    FError.clear();
    const QFileInfo target(FTarget);
    if (const QString refusal = RefusalToReplace(target); !refusal.isEmpty()) return Fail(refusal);
    RemoveStrayTemporaries(target);
    return true;
}

bool TReplacement::Fail(const QString& reason) {
    FError = reason;
    return false;
}

TReplacingFile::TReplacingFile(const QString& fileName) : TReplacement(fileName) {}

TReplacingFile::~TReplacingFile() {
    Cancel();
}

bool TReplacingFile::Open() {
    Cancel();
    if (!Begin()) return false;
    const QFileInfo target(FTarget);

    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        FTemporary.setFileName(TemporaryName(target));
        if (!FTemporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (QFileInfo::exists(FTemporary.fileName())) continue;
            return Fail(FTemporary.errorString());
        }
        if (Claim(FTemporary.handle())) {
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
    if (reason.isEmpty()) reason = Synced(FTemporary.handle());
    FTemporary.close();
    if (reason.isEmpty() && FTemporary.error() != QFileDevice::NoError) reason = FTemporary.errorString();
    if (reason.isEmpty()) reason = Renamed(temporary, FTarget);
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

TReplacingWorkFile::TReplacingWorkFile(const QString& fileName) : TReplacement(fileName), FFileName(fileName) {}

TReplacingWorkFile::~TReplacingWorkFile() {
    Cancel();
}

bool TReplacingWorkFile::Open() {
    Cancel();
    if (!Begin()) return false;
    const QFileInfo target(FTarget);

    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString folder = TemporaryName(target);
        const QByteArray encoded = QFile::encodeName(folder);
        if (mkdir(encoded.constData(), S_IRWXU) != 0) {
            if (errno == EEXIST) continue;
            return Fail(qt_error_string(errno));
        }
        // A tidy-up by another write of the same file may take the new folder for a stray before it is locked.
        const int handle = open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (handle >= 0 && Claim(handle)) {
            FFolder = folder;
            FHandle = handle;
            return true;
        }
        if (handle >= 0) close(handle);
    }
    return Fail("No name for a temporary folder was free.");
}

QString TReplacingWorkFile::FileName() const {
    return FHandle < 0 ? QString() : FFolder + '/' + QFileInfo(FTarget).fileName();
}

bool TReplacingWorkFile::Commit() {
    if (FHandle < 0) return Fail(FError.isEmpty() ? "The file was not opened." : FError);
    const QString work = FileName();
    const int file = open(QFile::encodeName(work).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QString reason = file < 0 ? qt_error_string(errno) : Synced(file);
    if (file >= 0) close(file);
    const QFileInfo target(FTarget);
    if (reason.isEmpty() && target.exists()) QFile::setPermissions(work, target.permissions());
    if (reason.isEmpty()) reason = Renamed(work, FTarget);
    Cancel();
    if (reason.isEmpty()) return true;
    return Fail(reason);
}

void TReplacingWorkFile::Cancel() {
    if (FHandle < 0) return;
    // Removed while it is locked, as a stray is.
    RemoveWorkFolder(FFolder);
    close(FHandle);
    FHandle = -1;
}

QString TReplacingWorkFile::Reported(const QString& text) const {
    const QString work = FileName();
    return work.isEmpty() ? text : QString(text).replace(work, FFileName);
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
