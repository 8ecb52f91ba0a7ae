// Times and points as the documents of items hold them.
#pragma once

#include "platform/document/UDocument.h"
#include "platform/drawing/UGeometry.h"

/// 0 for an absent value. Throws `EDocumentError` for one that is not finite, which no timeline could sort or show.
float OpenTime(const TValue& value);

/// Throws `EDocumentError` unless the value is a document.
TPointF OpenPoint(const TValue& value);
TDocument SavePoint(TPointF point);
