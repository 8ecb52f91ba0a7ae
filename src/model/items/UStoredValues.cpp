#include "model/items/UStoredValues.h"

#include <cmath>

float OpenTime(const TValue& value) {
    const float time = value.ToSingle();
    if (!std::isfinite(time)) throw EDocumentError(QStringLiteral("Invalid time (%1)").arg(value.ToString()));
    return time;
}

TPointF OpenPoint(const TValue& value) {
    const TDocument& doc = value.AsDocument();
    return {doc["x"].ToSingle(), doc["y"].ToSingle()};
}

TDocument SavePoint(TPointF point) {
    return {{"x", point.X}, {"y", point.Y}};
}
