// What the main window is made of, and how that is laid out. The window owns it all.
#pragma once

class QWidget;
class TControl;
class TMainActions;
class TMainMenu;
class TPageLibrary;
class TSlidePane;
class TTimelineBar;
class TVButton;
class TVFormButton;
class TVNotebook;
class TVToolbar;

class TMainControls {
public:
    /// Adopts the two views and the property panels.
    TMainControls(TControl& window, TMainActions& actions);

    /// Closes the pane of tools and library.
    void CloseAddPane() const;
    /// Gives the timeline its stored height, as far as the window has room for it.
    void FitTimeline() const;

    TVButton* btMenu = nullptr;
    TVToolbar* Toolbar = nullptr;
    TMainMenu* splMenu = nullptr;
    TSlidePane* splAdd = nullptr;
    TVButton* btSave = nullptr;
    TVFormButton* btHistory = nullptr;
    TTimelineBar* pnlTimelineBar = nullptr;
    TPageLibrary* pageLibrary = nullptr;

private:
    void AddToolStrip();
    void AddTopBar(QWidget& parent, TMainActions& actions);
    void AddTimeline(QWidget& parent);
    void AddStage(QWidget& parent);
    void AddPanes(QWidget& parent, TMainActions& actions);
    void ShowAddPage(int index) const;
    void SetTimelineHeight(int wanted) const;

    TControl& FWindow;
    TControl* pnlTimeline = nullptr;
    TVNotebook* ntbToolbar = nullptr;
};
