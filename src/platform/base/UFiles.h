// Reading and replacing whole files so that a failure is reported and never costs the old content.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/base/UError.h"

class EFileError : public EError {
public:
    using EError::EError;
};

/// Throws `EFileError`.
QByteArray ReadFile(const QString& fileName);

/// Writes a temporary and renames it over `fileName`. Throws `EFileError`, leaving the old file and no temporary.
void ReplaceFile(const QString& fileName, const QByteArray& content);

/// A new content for a file, written to a temporary beside it and renamed over it by `Commit`. Until then the old file
/// stays as it was; a replacement that is not committed removes its temporary. The temporary's name is one that only
/// this program makes, ".<name>.<6 letters or digits>.wrenfold-tmp", where a name too long to leave room for the rest
/// is cut to fit. Opening one first removes the temporaries that writes of the same file left when they were killed,
/// never a file of any other name.
class TReplacingFile {
public:
    /// A link is followed, so that the file it leads to is replaced and the link stays.
    explicit TReplacingFile(const QString& fileName);
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    /// Creates the temporary, with the permissions of the file it replaces. Writes to it are unbuffered, so that a
    /// full disk fails the write that meets it.
    bool Open();
    /// The temporary, open for writing and seeking.
    QFile& Temporary() { return FTemporary; }
    /// Puts the temporary in the file's place; false, with the old file kept, when any write or this step failed.
    bool Commit();
    /// Removes the temporary.
    void Cancel();
    /// Why the last step failed.
    QString ErrorString() const;

private:
    bool Fail(const QString& reason);

    QString FTarget;
    QFile FTemporary;
    QString FError;
};

/// Creates the folder and its missing parents. Throws `EFileError`.
void CreateFolder(const QString& folder);

/// True for a file, false for a folder or nothing.
bool FileExists(const QString& fileName);

/// The last extension in lower case, with its dot; empty when the name has none.
QString LowerExtension(const QString& fileName);

/// `folder`, ending in exactly one "/".
QString WithTrailingSlash(const QString& folder);
