#include "editor/views/popups/UHelperEase.h"

#include "controls/lists/UVListBox.h"

THelperEase::THelperEase(TVForm& form) : TPopupFrame(form), lsbPreset(AddList("lsbPreset")) {}

THelperEase& THelperEase::Execute(TVForm& form) {
    return *new THelperEase(form);
}

void THelperEase::SetParams(TEaseTypes easeTypes, TEaseType ease, TEvent<TEaseType> setEase) {
    lsbPreset.OnSelect = nullptr;
    lsbPreset.ClearItems();
    for (int type = 0; type <= kLastEaseType; ++type) {
        if (easeTypes.Contains(static_cast<TEaseType>(type))) lsbPreset.AddItem(EaseTypeNames[type], type);
    }
    lsbPreset.SetItemIndex(lsbPreset.GetObjectIndex(ease));
    lsbPreset.OnSelect = [this, setEase](int index) {
        setEase(static_cast<TEaseType>(lsbPreset.ItemObject(index)));
        Close();
    };
    FitForm();
}
