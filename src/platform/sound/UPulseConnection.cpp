#include "platform/sound/UPulseConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <new>

namespace {

// A live server answers within milliseconds; this only keeps a frozen one from freezing the program for good.
constexpr int kAnswerTimeoutMs = 10'000;

}  // namespace

TPulseConnection::TPulseConnection() : FLoop(pa_mainloop_new()) {
    if (!FLoop) throw std::bad_alloc();
    FContext.reset(
        pa_context_new(pa_mainloop_get_api(FLoop.get()), qUtf8Printable(QCoreApplication::applicationName())));
    if (!FContext) throw std::bad_alloc();
    if (pa_context_connect(Context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        WaitUntil([this] { return IsReady(); });
    }
}

TPulseConnection::~TPulseConnection() {
    pa_context_disconnect(Context());
}

bool TPulseConnection::IsReady() const {
    return pa_context_get_state(Context()) == PA_CONTEXT_READY;
}

bool TPulseConnection::WaitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    while (!condition()) {
        if (deadline.hasExpired() || !Iterate(static_cast<int>(deadline.remainingTime()) * 1000)) return false;
    }
    return true;
}

bool TPulseConnection::Await(pa_operation* request) {
    const THandle<pa_operation, pa_operation_unref> owner(request);
    if (!request) return false;
    if (!WaitUntil([&] { return pa_operation_get_state(request) != PA_OPERATION_RUNNING; })) {
        pa_operation_cancel(request);
    }
    return pa_operation_get_state(request) == PA_OPERATION_DONE;
}

bool TPulseConnection::Iterate(int timeoutUs) {
    pa_mainloop* loop = FLoop.get();
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(Context())) && pa_mainloop_prepare(loop, timeoutUs) >= 0 &&
           pa_mainloop_poll(loop) >= 0 && pa_mainloop_dispatch(loop) >= 0;
}
