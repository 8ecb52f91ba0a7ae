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

/// Writes all of `bytes`; false when the file took less, with its `errorString()` giving the system's reason.
bool WriteWhole(QFile& file, QByteArrayView bytes);

/// What the two kinds of replacement below share: the file they replace, and why their last step failed.
class TReplacement {
public:
    /// Why the last step failed.
    QString ErrorString() const { return FError; }

protected:
    /// A link is followed, so that the file it leads to is replaced and the link stays.
    explicit TReplacement(const QString& fileName);
    ~TReplacement() = default;
    TReplacement(const TReplacement&) = delete;
    TReplacement& operator=(const TReplacement&) = delete;
    /// Forgets the last failure, refuses a target that cannot be replaced, and removes the temporaries that writes of
    /// the same file left when they were killed. False, with the reason, on a refusal.
    bool Begin();
    bool Fail(const QString& reason);

    QString FTarget;
    QString FError;
};

/// A new content for a file, written to a temporary beside it and renamed over it by `Commit`. Until then the old file
/// stays as it was; a replacement that is not committed removes its temporary. The temporary's name is one that only
/// this program makes, ".<name>.<6 letters or digits>.wrenfold-tmp", where a name too long to leave room for the rest
/// is cut to fit. Opening one first removes the temporaries that writes of the same file left when they were killed,
/// never a file of any other name.
class TReplacingFile : public TReplacement {
public:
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
    /// Why the last step failed, the temporary's own error included.
    QString ErrorString() const;

private:
    QFile FTemporary;
};

/// A new content for a file that a writer opens by name itself, as the encoders do, put in the file's place by
/// `Commit`. The writer fills `FileName()`: a file of the target's own name, so that its extension still tells its
/// type, in a hidden folder beside the target that is named and tidied as the temporaries of `TReplacingFile` are.
/// The writer may leave temporaries of its own there too. A work file that is not committed goes with its folder.
class TReplacingWorkFile : public TReplacement {
public:
    explicit TReplacingWorkFile(const QString& fileName);
    ~TReplacingWorkFile();
    TReplacingWorkFile(const TReplacingWorkFile&) = delete;
    TReplacingWorkFile& operator=(const TReplacingWorkFile&) = delete;

    /// Makes the folder. The writer may then create the file.
    bool Open();
    /// Where the writer writes; empty before `Open`.
    QString FileName() const;
    /// Puts the file that the writer closed in the target's place, with the permissions of the file it replaces;
    /// false, with the old file kept, when there is no such file or this step failed.
    bool Commit();
    /// Removes the folder and what the writer left in it.
    void Cancel();
    /// `text`, a writer's report on `FileName()`, as a report on the file that was asked for: the folder is hidden
    /// and goes, so a path in it would lead the user nowhere.
    QString Reported(const QString& text) const;

private:
    /// As it was asked for, a link too.
    QString FFileName;
    QString FFolder;
    /// Open on the folder, which it keeps locked, from `Open` until the folder goes; -1 meanwhile.
    int FHandle = -1;
};

/// Creates the folder and its missing parents. Throws `EFileError`.
void CreateFolder(const QString& folder);

/// True for a file, false for a folder or nothing.
bool FileExists(const QString& fileName);

/// The last extension in lower case, with its dot; empty when the name has none.
QString LowerExtension(const QString& fileName);

/// `folder`, ending in exactly one "/".
QString WithTrailingSlash(const QString& folder);
