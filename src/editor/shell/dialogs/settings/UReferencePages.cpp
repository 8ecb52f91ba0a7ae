#include "editor/shell/dialogs/settings/UReferencePages.h"

#include <QFontMetrics>

#include "controls/base/UControlPaint.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/pages/UVNotebook.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/dialogs/settings/USettingsRows.h"
#include "editor/shell/window/UWindowLook.h"
#include "foundation/settings/UVApp.h"
#include "platform/desktop/UShell.h"
#include "resources/UGlyphs.h"

namespace {

constexpr const char* kWhenMinimized = "Even if window is minimized";
constexpr const char* kOfSelection = "Movie or Selected Object";

struct THotkey {
    const char* Action;
    const char* Keys;
    const char* Hint = "";
};

struct THotkeyPage {
    const char* Name;
    const char* Heading;
    std::vector<THotkey> Hotkeys;
};

std::vector<THotkeyPage> HotkeyPages() {
    return {
        {"pageProject",
         "Project",
         {{"New", "CTRL - N"},
          {"Open", "CTRL - O"},
          {"Save", "CTRL - S"},
          {"Import", "CTRL - I"},
          {"Export", "CTRL - E"},
          {"Record screen", "CTRL - F1", kWhenMinimized},
          {"Take screenshot", "CTRL - F2", kWhenMinimized},
          {"Freehand animation", "CTRL - F3", kWhenMinimized}}},
        {"pageCanvas", "Canvas", {{"Move media 1 pixel", "ARROW KEYS"}, {"Resize media 1 pixel", "CTRL - ARROW KEYS"}}},
        {"pageTimeline",
         "Timeline",
         {{"Play/Stop", "SPACE"},
          {"Toggle bookmark", "CTRL - SHIFT - 0/9"},
          {"Go to bookmark", "CTRL - 0/9"},
          {"Group", "CTRL - G"},
          {"Ungroup", "CTRL - U"},
          {"Split", "S"},
          {"Freeze", "F"},
          {"Go to beginning", "HOME", kOfSelection},
          {"Go to end", "END", kOfSelection}}},
        {"pageEditing",
         "Edit",
         {{"Undo", "CTRL - Z", kWhenMinimized},
          {"Copy", "CTRL - C"},
          {"Cut", "CTRL- X"},
          {"Paste", "CTRL - V"},
          {"Delete", "Del"},
          {"Select all", "CTRL - A", kWhenMinimized},
          {"Duplicate", "CTRL - D", kWhenMinimized}}},
    };
}

class TKeyPanel : public TControl {
public:
    TKeyPanel(QWidget* parent, const THotkey& hotkey) : TControl(parent) {
        SetCaption(hotkey.Keys);
        SetHint(hotkey.Hint);
        resize(127, 26);
    }

private:
    void Paint(QPainter& painter) override {
        FrameRect(painter, rect(), kRuleColor);
        PaintText(painter, rect(), Caption(), Font(), Qt::AlignCenter);
    }
};

/// Shortened in the middle when it is too long.
class TPathLabel : public TControl {
public:
    using TControl::TControl;

private:
    void Paint(QPainter& painter) override {
        const QString shown = QFontMetrics(Font().ToQt()).elidedText(Caption(), Qt::ElideMiddle, width());
        PaintText(painter, rect(), shown, Font().WithColor(kGray));
    }
};

void AddFolder(QWidget& page, const QString& heading, const QString& folder, const QString& labelName,
               const QString& buttonName) {
    AddSettingsHeading(page, heading);
    auto* label = new TPathLabel(&AddSettingsRow(page, 24), labelName);
    label->SetCaption(folder);
    Dock(*label, TAlign::Client);

    auto* button = new TCommandButton(&AddSettingsRow(page, 38), buttonName, kGlyphShowInFolder, "Show in Explorer");
    button->SetColor(kButtonFaceColor);
    button->OnClick = [folder] { OpenFile(folder, ShowErrorMessage); };
    Dock(*button, TAlign::Left, {0, 6, 0, 0});
}

}  // namespace

void AddFoldersPage(QWidget& page) {
    AddFolder(page, "My Files", VApp().DirDocuments(), "lbDirDocuments", "lbDirDocumentsShow");
    AddFolder(page, "User-Defined Library", VApp().DirLibraryUserDefined(), "lbDirLibraryUserDefined",
              "btDirLibraryUserDefinedShow");
}

void AddHotkeysPage(QWidget& page) {
    auto* ntbHotkeys = new TVNotebook(&page, "ntbHotkeys");
    Dock(*ntbHotkeys, TAlign::Client);
    for (const auto& [name, heading, hotkeys] : HotkeyPages()) {
        auto* sheet = new TVNotebookPage(ntbHotkeys, name);
        AddSettingsHeading(*sheet, heading);
        for (const THotkey& hotkey : hotkeys) {
            TControl& row = AddSettingsRow(*sheet, 34);
            AddRowCaption(row, hotkey.Action);
            Dock(*new TKeyPanel(&row, hotkey), TAlign::Right, {0, 4, 0, 4});
        }
    }
    AddPageBullets(page, *ntbHotkeys, "navHotkeys");
}
