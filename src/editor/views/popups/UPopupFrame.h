// What the views' pop-ups are made of: rows of glyph buttons and lists of commands, stacked in the order of adding.
#pragma once

#include <vector>

#include "controls/base/UControl.h"
#include "foundation/bus/UUtilsBroadcast.h"

class TVButton;
class TVForm;
class TVListBox;
class TVTrackBar;

struct TPopupCommand {
    QString Caption;
    TEvent<> Run;
    /// One that cannot run is grey, and choosing it leaves the form open.
    bool CanRun = true;
};

/// A command runs after the form has closed, so it is free to open a dialog, take the focus or destroy the items.
class TPopupFrame : public TControl {
public:
    /// Starts a row, to which the buttons added next go from the left.
    void AddRow();
    /// Gives `control`, which has no parent yet, the next place in the row, and the look of a glyph button.
    void AddToRow(TControl& control, const QString& hint);
    /// A button that leaves the form open.
    TVButton& AddButton(const QString& name, QChar glyph, const QString& hint, TEvent<> onClick);
    /// A button that closes the form.
    TVButton& AddCommand(const QString& name, QChar glyph, const QString& hint, TEvent<> run);
    TVButton& AddToggle(const QString& name, QChar glyph, const QString& hint, bool down, TEvent<bool> onToggle);

    TVListBox& AddList(const QString& name);
    /// The list "lsbMenu".
    void AddMenu(std::vector<TPopupCommand> commands);
    /// In what is left of the row. Its `OnChange` is left to the caller.
    TVTrackBar& AddTrackBar(const QString& name, const QString& caption, int min, int max, int snapValue);

    /// Closes the form when `media` is about to be destroyed.
    void CloseWith(const TVMedia& media) { FItems.push_back(&media); }
    void Close();
    /// Gives the form the size that the rows and lists need.
    void FitForm();

protected:
    static constexpr int kButtonSide = 32;
    static constexpr int kGap = 2;
    static constexpr int kHoverContrast = -15;
    static constexpr int kSliderWidth = 260;
    /// Of a frame that just holds a row of that many buttons.
    static constexpr int RowWidth(int buttons) { return buttons * (kButtonSide + kGap) + kGap; }

    explicit TPopupFrame(TVForm& form, int width = RowWidth(5));

    /// An item given to `CloseWith` is gone or going, and what runs as the form closes must leave the movie alone.
    bool IsOrphaned() const { return FIsOrphaned; }

private:
    void MessageListener(const TVSender& sender, TVMessage message);

    TVForm& FForm;
    TControl* FRow = nullptr;
    int FLastGroupIndex = 0;
    std::vector<const TVMedia*> FItems;
    bool FIsOrphaned = false;
    TVSubscription FSubscription;
};

/// A drop-down handler that fills its form with a new `TFrame(form, view)`.
template <class TFrame, class TView>
TEvent<TVForm&> FillWith(TView& view) {
    return [&view](TVForm& form) { (new TFrame(form, view))->FitForm(); };
}
