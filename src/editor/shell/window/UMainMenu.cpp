#include "editor/shell/window/UMainMenu.h"

#include "controls/base/UDock.h"
#include "controls/buttons/UVFormButton.h"
#include "editor/shell/window/UAboutPage.h"
#include "editor/shell/window/UMainActions.h"
#include "editor/shell/window/UWindowLook.h"
#include "foundation/settings/UVApp.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kMenuWidth = 220;
constexpr int kRowHeight = 36;

void AddSeparator(QWidget& page) {
    AddRule(page, TAlign::Top, {12, 6, 12, 6});
}

}  // namespace

TVButton* AddMenuItem(QWidget& page, const QString& name, QChar glyph, const QString& caption) {
    auto* item = new TCommandButton(&page, name, glyph, caption);
    item->resize(kMenuWidth, kRowHeight);
    Dock(*item, TAlign::Top);
    return item;
}

TMainMenu::TMainMenu(QWidget* parent, TMainActions& actions) : TSlidePane(parent, "splMenu", kMenuWidth, true) {
    SetColor(kRuleColor);
    auto* sheet = new TControl(this);
    sheet->SetColor(kMenuColor);
    Dock(*sheet, TAlign::Client, {0, 0, 1, 0});

    auto* ntbMenu = new TVNotebook(sheet, "ntbMenu");
    Dock(*ntbMenu, TAlign::Client);
    AddCommands(*new TVNotebookPage(ntbMenu, "pageMenu"), actions);
    pageAbout = new TAboutPage(ntbMenu, TVApp::WebHost());
    AddPageBullets(*sheet, *ntbMenu, "navMenu");
}

void TMainMenu::AddCommands(TVNotebookPage& page, TMainActions& actions) {
    AddMenuItem(page, "itNewBlank", kGlyphNewFile, "New blank movie")->SetAction(actions.FileNewBlank);
    AddMenuItem(page, "itNewRecord", kGlyphCamcorder, "Record and create new movie")->SetAction(actions.FileNewRecord);
    AddOpenRow(page, actions);
    AddSeparator(page);
    itSave = AddMenuItem(page, "itSave", kGlyphSave, "Save");
    AddMenuItem(page, "itSaveAs", kGlyphSave, "Save as")->SetAction(actions.FileSaveAs);
    AddSeparator(page);
    AddMenuItem(page, "itImport", kGlyphImport, "Import")->SetAction(actions.FileImport);
    AddMenuItem(page, "itExport", kGlyphExport, "Export")->SetAction(actions.FileExport);
    AddSeparator(page);
    btnSettings = AddMenuItem(page, "btnSettings", kGlyphSettings, "Settings");
    itExit = AddMenuItem(page, "itExit", kGlyphExit, "Exit");
}

void TMainMenu::AddOpenRow(TVNotebookPage& page, TMainActions& actions) {
    auto* row = new TControl(&page);
    row->resize(kMenuWidth, kRowHeight);
    Dock(*row, TAlign::Top);

    auto* itOpen = new TCommandButton(row, "itOpen", kGlyphFolder, "Open");
    itOpen->SetAction(actions.FileOpen);
    Dock(*itOpen, TAlign::Client);
    btRecent = NewGlyphButton<TVFormButton>(row, "btRecent", kGlyphRecent, "Recent movies", kRowHeight);
    btRecent->FormPlace = placeRight;
    Dock(*btRecent, TAlign::Right);
}
