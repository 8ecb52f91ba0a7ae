// A connection to the sound server that runs on whichever thread waits for it.
#pragma once

#include <functional>

#include <pulse/pulseaudio.h>

#include "platform/base/UHandle.h"

/// One thread uses it at a time. Callbacks run inside the waiting calls.
class TPulseConnection {
public:
    /// Never starts a server. Without one, every request fails.
    TPulseConnection();
    ~TPulseConnection();

    pa_context* Context() const { return FContext.get(); }
    bool IsReady() const;

    /// False when the server goes away or does not answer in time.
    bool WaitUntil(const std::function<bool()>& condition);
    /// Takes over a request and waits for its end. Its callback is never called afterwards.
    bool Await(pa_operation* request);

    /// Waits for the server, at most that long, and handles what has come. False once the connection is lost.
    bool Iterate(int timeoutUs);

private:
    THandle<pa_mainloop, pa_mainloop_free> FLoop;
    THandle<pa_context, pa_context_unref> FContext;
};
