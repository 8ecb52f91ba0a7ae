// Turns the many small deltas of a touchpad or a free-spinning wheel into whole notches.
#pragma once

#include <QWheelEvent>

class TWheelNotches {
public:
    /// The notches that this event completes; positive is away from the user.
    int Add(const QWheelEvent& event) {
        const int delta = event.angleDelta().y();
        if (delta != 0 && (delta < 0) != (FRest < 0)) FRest = 0;
        const int total = FRest + delta;
        FRest = total % QWheelEvent::DefaultDeltasPerStep;
        return total / QWheelEvent::DefaultDeltasPerStep;
    }

private:
    int FRest = 0;
};
