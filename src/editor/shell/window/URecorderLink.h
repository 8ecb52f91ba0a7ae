// The editor's side of the recorder: starting it, taking its recordings, and sharing Ctrl+F2 with it.
#pragma once

#include <map>
#include <optional>

#include "platform/base/UEvent.h"
#include "platform/desktop/UHandOff.h"
#include "platform/desktop/UHotKey.h"

class TRecorderLink {
public:
    TRecorderLink();

    /// When the recorder cannot start, says so and gives false.
    bool StartRecorder();

    /// A recorder offers its "record.info", and waits for the answer.
    TEvent<const QString&, THandOffAnswer> OnRecording;
    /// Ctrl+F2 was pressed in any program. While a recorder of this editor runs, the key is that recorder's.
    TEvent<> OnHotKey;
    /// The last recorder that this editor started has ended, whether it handed over a recording or not.
    TEvent<> OnRecordersEnded;

private:
    void UpdateHotKey();

    std::map<TProcessId, TProcessWatch> FRecorders;
    std::optional<TGlobalHotKey> FHotkey;
    THandOffServer FServer;
};
