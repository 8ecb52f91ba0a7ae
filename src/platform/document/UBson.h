// The BSON form of a document.
#pragma once

#include <QByteArray>

#include "platform/document/UDocument.h"

/// Throws `EDocumentError` for a document beyond BSON's 2 GiB.
QByteArray ToBson(const TDocument& document);

/// Values of a type that `TValue` lacks read as null. Throws `EDocumentError`.
TDocument ParseBson(const QByteArray& bytes);
