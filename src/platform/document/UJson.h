// The JSON text form of a document: plain ASCII, CR LF, two blanks a level, arrays on one line.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/document/UDocument.h"

QByteArray ToJson(const TDocument& document);

/// Takes any UTF-8 JSON object, also with a byte-order mark, NaN and Infinity. Throws `EDocumentError`.
TDocument ParseJson(const QByteArray& bytes);

/// Throws `EFileError` or `EDocumentError`.
TDocument LoadJsonFile(const QString& fileName);

/// Replaces the file atomically. Throws `EFileError`.
void SaveJsonFile(const QString& fileName, const TDocument& document);

/// At most 15 significant digits and always a point or an exponent, whatever the locale: 1.0, 0.699999988079071, 1E20.
QByteArray FormatJsonDouble(double value);
