#include "model/transitions/styles/UVTransitionStyleSliding.h"

void TVTransitionStyleSliding::Init() {
    Direction = FDefaultDirection;
    Blur = 20;
}

void TVTransitionStyleSliding::Open(const TDocument& doc) {
    Direction = EnumFromOrdinal(doc["Direction"].ToInteger(), travelRight, FDefaultDirection);
    Blur = doc["Blur"].ToSingle();
}

TDocument TVTransitionStyleSliding::Save() const {
    TDocument doc = TVTransitionStyle::Save();
    doc.Set("Direction", Direction);
    doc.Set("Blur", Blur);
    return doc;
}

TPointF TVTransitionStyleSliding::Towards(float distance) const {
    const float along = Direction == travelUp || Direction == travelLeft ? -distance : distance;
    return IsHorizontal() ? TPointF{along, 0} : TPointF{0, along};
}
