// The failure of anything that encodes or writes a media file.
#pragma once

#include "platform/base/UError.h"

class EEncodeError : public EError {
public:
    using EError::EError;
};

/// Runs `work` and turns its failure into False and a text. The first failure is kept, as later ones follow from it.
template <class TWork>
bool TryEncoding(QString& lastError, TWork work) {
    try {
        work();
        return true;
    } catch (const EEncodeError& error) {
        if (lastError.isEmpty()) lastError = MessageOf(error);
        return false;
    }
}
