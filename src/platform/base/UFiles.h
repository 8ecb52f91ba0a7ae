// Reading and replacing whole files so that a failure is reported and never costs the old content.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base/UError.h"

class EFileError : public EError {
public:
    using EError::EError;
};

/// Throws `EFileError`.
QByteArray ReadFile(const QString& fileName);

/// Writes a temporary and renames it over `fileName`. Throws `EFileError`, leaving the old file and no temporary.
/// First removes what a write of that file that was killed in its last moment left beside it.
void ReplaceFile(const QString& fileName, const QByteArray& content);
/// The finished temporaries of writes of `fileName` that were killed before they renamed them.
void RemoveStrayTemporaries(const QString& fileName);

/// Creates the folder and its missing parents. Throws `EFileError`.
void CreateFolder(const QString& folder);

/// True for a file, false for a folder or nothing.
bool FileExists(const QString& fileName);

/// The last extension in lower case, with its dot; empty when the name has none.
QString LowerExtension(const QString& fileName);

/// `folder`, ending in exactly one "/".
QString WithTrailingSlash(const QString& folder);
