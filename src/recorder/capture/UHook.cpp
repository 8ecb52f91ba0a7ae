#include "recorder/capture/UHook.h"

#include <QtDebug>

#include "platform/base/UAttempt.h"
#include "platform/base/UProcessWide.h"
#include "recorder/capture/URecCursors.h"

namespace recorder {
namespace {

std::optional<TClickWatcher>& Hook() {
    // It goes before the sampler that it reports to.
    return ProcessWide<std::optional<TClickWatcher>>(TTeardown::Editing);
}

}  // namespace

void HookInstall() {
    const auto report = [&sampler = RecCursors()](TPhysicalButton button, QPoint position) {
        sampler.PostClick(button, position);
    };
    if (QString error; !Attempt(error, [&] { Hook().emplace(report); })) {
        qWarning().noquote() << "Recording without clicks." << error;
    }
}

void HookRemove() {
    Hook().reset();
}

}  // namespace recorder
