// How the web page that is written beside an exported video plays it.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/document/UDocument.h"

/// Files store the ordinals.
enum TAtEndAction : std::uint8_t { atEndStop, atEndStopReplayBtn, atEndLoop, atEndGotoURL };

struct TVMoviePlayer {
    bool Enabled = true;
    /// Waits for a click on a play button rather than starting by itself.
    bool PlayBtn = true;
    TAtEndAction AtEndAction = atEndStopReplayBtn;
    QString AtEndURL;

    void Init() { *this = {}; }
    /// Throws `EDocumentError`.
    void Open(const TDocument& doc);
    TDocument Save() const;
};
