// The content of a pop-up that offers one list to choose from.
#pragma once

#include "controls/base/UControl.h"

class TVForm;
class TVListBox;

/// Made in the form's drop-down callback: fill `List()`, then fit the form to it.
class TListFrame : public TControl {
public:
    TVListBox& List() const { return *FList; }

protected:
    TListFrame(TVForm& form, const QString& listName, int width);

    TVForm& Form() const { return FForm; }
    /// The height of a form that shows that many rows.
    int FormHeight(int rows) const;
    /// Makes the form as high as the rows, up to `maxHeight`; the rest scroll.
    void FitForm(int maxHeight = QWIDGETSIZE_MAX);

private:
    TVForm& FForm;
    TVListBox* FList;
};
