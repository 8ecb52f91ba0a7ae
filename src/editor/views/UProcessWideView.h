// A widget of which the program has one, and which a window may adopt.
#pragma once

#include <QPointer>

#include "platform/base/UProcessWide.h"

/// Made on first use, without a parent. It dies with the window that adopts it, or else with the process-wide objects.
template <class TView>
TView& ProcessWideView() {
    struct TOwner {
        ~TOwner() { delete View.data(); }
        QPointer<TView> View;
    };
    QPointer<TView>& view = ProcessWide<TOwner>(TTeardown::Views).View;
    if (!view) view = new TView;
    return *view;
}
