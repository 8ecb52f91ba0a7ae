// Writing and unpacking zip archives.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

#include "platform/base/UError.h"

class EZipError : public EError {
public:
    using EError::EError;
};

struct TZipEntry {
    QString Name;
    /// The path of a file, or the bytes themselves.
    std::variant<QString, QByteArray> Content;
};

/// Deflates the entries, in their order. Throws `EZipError`, leaving the old file and no temporary.
void WriteZipArchive(const QString& fileName, const std::vector<TZipEntry>& entries);

/// Unpacks into `folder`, which must not exist yet. An archive with a link, or with a name that leads out of the
/// folder, is refused. Throws `EError`, leaving no `folder`.
void ExtractZipArchive(const QString& fileName, const QString& folder);
