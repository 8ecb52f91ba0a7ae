// The pop-up that sets how long a fade of sound lasts.
#pragma once

#include <functional>

#include "controls/base/UControl.h"

class TVForm;
class TVLabel;

class THelperFade : public TControl {
public:
    /// Fills a form that is dropping down with `duration`, in milliseconds. Every accepted entry goes to
    /// `setDuration`, and the form stays open.
    static void Execute(TVForm& form, int duration, std::function<void(int duration)> setDuration);

private:
    explicit THelperFade(TVForm& form);

    TVLabel* lbDuration;
    std::function<void(int)> FSetDuration;
};
