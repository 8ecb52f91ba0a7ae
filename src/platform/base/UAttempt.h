// Turning an exception into a result and a text, for a caller that shows the text itself.
#pragma once

#include "platform/base/UError.h"

/// Runs `operation`. True, with `lastError` empty, unless it throws.
template <class TOperation>
bool Attempt(QString& lastError, const TOperation& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        lastError = MessageOf(error);
        return false;
    }
    lastError.clear();
    return true;
}
