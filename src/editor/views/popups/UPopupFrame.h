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
    /// Fills `form` with a new frame of that class: `Execute<TPopupTimelineZoom>(form, timeline)`.
    template <class TFrame, class... TArgs>
    static TFrame& Execute(TVForm& form, TArgs&... args) {
        auto* frame = new TFrame(form, args...);
        frame->FitForm();
        return *frame;
    }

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
    /// Its `OnChange` is left to the caller.
    TVTrackBar& AddTrackBar(const QString& name, const QString& caption, int min, int max, int snapValue);

    /// Closes the form when `media` is about to be destroyed.
    void CloseWith(const TVMedia& media) { FItems.push_back(&media); }
    void Close();

protected:
    static constexpr int kMenuWidth = 160;
    static constexpr QSize kButtonSize{32, 32};

    explicit TPopupFrame(TVForm& form, int width = kMenuWidth);

    /// Gives the form the size that the rows and lists need.
    void FitForm();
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
