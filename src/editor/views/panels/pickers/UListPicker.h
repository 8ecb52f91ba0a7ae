// The base of the pop-up frames that are one list, and close with its first choice.
#pragma once

#include "controls/base/UControl.h"

class TVForm;
class TVListBox;

class TListPicker : public TControl {
public:
    TListPicker(TVForm& form, int width);

protected:
    /// Lists the rows, with the one at `selected` marked, and gives the form their height.
    void Offer(const QStringList& rows, int selected, TEvent<int> choose);

    TVListBox* lsbPreset;

private:
    TVForm& FForm;
};
