// The main menu, which slides in from the left: a page of commands and the about page.
#pragma once

#include "editor/shell/window/USlidePane.h"

class TAboutPage;
class TMainActions;
class TVButton;
class TVFormButton;
class TVNotebookPage;

class TMainMenu : public TSlidePane {
public:
    TMainMenu(QWidget* parent, TMainActions& actions);

    TVButton* itSave = nullptr;
    TVFormButton* btRecent = nullptr;
    TVButton* btnSettings = nullptr;
    TVButton* itExit = nullptr;
    TAboutPage* pageAbout = nullptr;

private:
    void AddCommands(TVNotebookPage& page, TMainActions& actions);
    void AddOpenRow(TVNotebookPage& page, TMainActions& actions);
};

/// The next row of a menu page.
TVButton* AddMenuItem(QWidget& page, const QString& name, QChar glyph, const QString& caption);
