#include "editor/views/panels/text/UPropTextEditor.h"

#include "contents/annotations/text/UVText.h"
#include "contents/annotations/text/UVTextContent.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/colors/UVColorButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/pickers/UHelperTextFormat.h"
#include "editor/views/popups/UVConfirmation.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/UVTextFormat.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"
#include "platform/text/UFonts.h"
#include "resources/UGlyphs.h"

using editor::VConfig;

namespace {

// As narrow as the other panels, so that the side panel shows every control without scrolling sideways.
constexpr QSize kSize(260, 626);
constexpr TColor kColor = 15921906;
constexpr int kLeft = 16;
constexpr int kWidth = kSize.width() - 2 * kLeft;
constexpr QSize kStyleButtonSize(32, 33);
constexpr int kStyleTop = 90;
constexpr int kStyleStep = 36;
constexpr int kFoldsTop = 288;
constexpr int kSwitchHeight = 16;
// From a switch to the group it folds.
constexpr int kFoldGap = 28;
constexpr int kColorButtonWidth = 64;
// A folded group keeps a pixel, so that the groups stay in their order.
constexpr int kFoldedHeight = 1;

TVButton& MakeStyleButton(QWidget& panel, const QString& name, const QString& glyph, const QString& hint, int index) {
    auto* button = new TVButton(&panel, name);
    button->setGeometry(kLeft + index * kStyleStep, kStyleTop, kStyleButtonSize.width(), kStyleButtonSize.height());
    button->SetFont(TControlFont::Icons(19));
    button->SetCaption(glyph);
    button->SetHint(hint);
    button->SetColor(15395562);
    button->SetDownColor(13206060);
    button->SetDownFontColor(kWhite);
    // Each in a group of its own, so that it stays down or up by itself.
    button->SetGroupIndex(index + 1);
    button->SetAllowAllUp(true);
    return *button;
}

TVColorButton& MakeColorButton(QWidget& parent, const QString& name, const QString& caption, QRect geometry) {
    auto* button = new TVColorButton(&parent, name);
    button->setGeometry(geometry);
    StyleColorButton(*button, caption);
    return *button;
}

QString AlignmentGlyph(TTextAlignment alignment) {
    switch (alignment) {
        case TTextAlignment::Leading: return kGlyphAlignLeft;
        case TTextAlignment::Trailing: return kGlyphAlignRight;
        case TTextAlignment::Center: return kGlyphAlignCenter;
        case TTextAlignment::Justified: return kGlyphAlignJustify;
    }
    return kGlyphAlignLeft;
}

}  // namespace

TPropTextEditor::TPropTextEditor()
    : TPropOf("PropTextEditor", propTextEditor, "Format", true),
      cbFamilyName(new TVComboBox(this, "cbFamilyName")),
      clbColor(&MakeColorButton(*this, "clbColor", "Color",
                                {kLeft + kWidth - kColorButtonWidth, 48, kColorButtonWidth, 30})),
      btBold(&MakeStyleButton(*this, "btBold", kGlyphBold, "Bold - CTRL-B", 0)),
      btItalic(&MakeStyleButton(*this, "btItalic", kGlyphItalic, "Italic - CTRL-I", 1)),
      btUnderline(&MakeStyleButton(*this, "btUnderline", kGlyphUnderline, "Underline - CTRL-U", 2)),
      btStrikethrough(&MakeStyleButton(*this, "btStrikethrough", kGlyphStrikethrough, "Strikethrough", 3)),
      btAlignment(new TVFormButton(this, "btAlignment")),
      trkSize(&AddTrackBar(*this, "trkSize", "Size", {8, 96, 16, "pt", {12, 24, 48, 128}}, {kLeft, 152}, kWidth)),
      btnApplyToAll(new TVButton(this, "btnApplyToAll")),
      cnfApplyToAll(new TVConfirmation(this, "cnfApplyToAll")),
      switchWordWrap(&AddSwitch(*this, "switchWordWrap", "Word Wrap", {kLeft, 254, kWidth, kSwitchHeight})) {
    resize(kSize);
    SetColor(kColor);
    AddSectionTitle(*this, "TEXT FORMATTING");
    MakeCharacterControls();
    MakeWholeTextControls();
    LayoutFolds();
}

void TPropTextEditor::MakeCharacterControls() {
    cbFamilyName->SetAutoSize(false);
    cbFamilyName->setGeometry(kLeft, 48, kWidth - kColorButtonWidth - 8, 30);
    cbFamilyName->ListWidth = 0;
    cbFamilyName->SetItems(FontFamilies());
    Loaded([this] {
        const auto recent = cbFamilyName->Items().indexOf(VConfig().RecentFontName);
        cbFamilyName->SetItemIndex(recent > 0 ? static_cast<int>(recent) : 0);
    });
    // Every family is shown in its own face.
    cbFamilyName->OnCustomDrawText = [this](QPainter&, TVComboBoxRow& row) {
        row.Font.Name = cbFamilyName->Items().value(row.Index);
    };
    VConfig().CopyRecentColorsTo(clbColor->RecentColors);

    btAlignment->setGeometry(kLeft + 4 * kStyleStep, kStyleTop, kStyleButtonSize.width(), kStyleButtonSize.height());
    btAlignment->SetFont(TControlFont::Icons(19));
    btAlignment->SetColor(15395562);
    btAlignment->SetHint("Alignment");
    btAlignment->FormPlace = placeBelow;
    btAlignment->FormPosition = positionMiddle;
    MakeLineButton("btUnderlineColorOpacity", {kLeft + 2 * kStyleStep, kStyleTop + kStyleButtonSize.height() + 2},
                   "Underline line color", &TVTextRenderer::UnderlineColor, &TVTextRenderer::UnderlineOpacity,
                   &TVTextRenderer::UnderlineThickness);
    MakeLineButton("btStrikethroughColorOpacity", {kLeft + 3 * kStyleStep, kStyleTop + kStyleButtonSize.height() + 2},
                   "Strikethrough line color", &TVTextRenderer::StrikethroughColor,
                   &TVTextRenderer::StrikethroughOpacity, &TVTextRenderer::StrikethroughThickness);

    const auto keep = [this] { return KeepText(); };
    Bind(
        *cbFamilyName, keep,
        [this](int index) {
            const QString name = cbFamilyName->Items().value(index);
            if (name.isEmpty()) return;
            if (TVTextEditor* editor = Editor()) return editor->SetCaretFormatFamilyName(name);
            Format().SetFamilyName(name);
        },
        messageUpdateSurface, TStep::UnlessItemRecords);
    cbFamilyName->OnSelect = [this, chosen = cbFamilyName->OnSelect](int index) {
        chosen(index);
        if (!Loading() && Item() && index >= 0) VConfig().RecentFontName = cbFamilyName->Items().value(index);
    };
    Bind(
        *clbColor, keep,
        [this](TColor color) {
            if (TVTextEditor* editor = Editor()) return editor->SetCaretFormatColor(color);
            Format().SetColor(color);
        },
        messageUpdateSurface, TStep::UnlessItemRecords);
    clbColor->OnSelect = [this, chosen = clbColor->OnSelect](TColor color) {
        chosen(color);
        if (Loading() || !Item()) return;
        VConfig().PushRecentColor(color);
        VConfig().CopyRecentColorsTo(clbColor->RecentColors);
    };

    const auto bindStyle = [this](TVButton& button, void (TVTextEditor::*inEdit)(bool),
                                  void (TVTextFormat::*whole)(bool)) {
        Bind(
            button,
            [this, &button, inEdit, whole] {
                if (TVTextEditor* editor = Editor()) return (editor->*inEdit)(button.Down());
                (Format().*whole)(button.Down());
            },
            messageUpdateSurface, TStep::UnlessItemRecords);
    };
    bindStyle(*btBold, &TVTextEditor::SetCaretFormatBold, &TVTextFormat::SetBold);
    bindStyle(*btItalic, &TVTextEditor::SetCaretFormatItalic, &TVTextFormat::SetItalic);
    bindStyle(*btUnderline, &TVTextEditor::SetCaretFormatUnderline, &TVTextFormat::SetUnderline);
    bindStyle(*btStrikethrough, &TVTextEditor::SetCaretFormatStrikethrough, &TVTextFormat::SetStrikethrough);

    // Outside an edit a drag scales the text from where it stood at the press, so that rounding does not creep.
    trkSize->OnMouseDown = [this](const QMouseEvent&) {
        if (!Editor() && Push()) Item()->Clone();
    };
    trkSize->OnChange = [this] {
        if (Loading() || !Item()) return;
        const auto size = static_cast<float>(trkSize->Position());
        if (TVTextEditor* editor = Editor()) {
            editor->SetCaretFormatSize(size);
        } else {
            Item()->RestoreClone();
            Format().SetSize(size);
        }
        Announce();
    };
    trkSize->OnMouseUp = [this](const QMouseEvent&) { VConfig().RecentFontSize = trkSize->Position(); };

    btAlignment->OnDropDown = [this](TVForm& form) {
        if (!Item()) return;
        TVTextEditor* editor = Editor();
        const TTextAlignment text = editor ? editor->TextAlignment() : Format().TextAlignment();
        const TParagraphAlignment paragraph = editor ? editor->ParagraphAlignment() : Format().ParagraphAlignment();
        auto setText = [this](TTextAlignment alignment) {
            if (!Push(TStep::UnlessItemRecords)) return;
            if (TVTextEditor* editing = Editor()) {
                editing->SetTextAlignment(alignment);
            } else {
                Format().SetTextAlignment(alignment);
            }
            ShowAlignmentGlyph();
            Announce();
        };
        THelperTextFormatAlignment::TSetParagraphAlignment setParagraph;
        // A plain text grows with its lines, so it has no room to place them in.
        if (!dynamic_cast<TVText*>(Item()))
            setParagraph = [this](TParagraphAlignment alignment) {
                if (!Push(TStep::UnlessItemRecords)) return;
                if (TVTextEditor* editing = Editor()) {
                    editing->SetParagraphAlignment(alignment);
                } else {
                    Format().SetParagraphAlignment(alignment);
                }
                Announce();
            };
        THelperTextFormatAlignment::Execute(form, text, paragraph, setText, setParagraph);
    };
}

TVFormButton& TPropTextEditor::MakeLineButton(const QString& name, QPoint topLeft, const QString& caption,
                                              TColor TVTextRenderer::*color, float TVTextRenderer::*opacity,
                                              float TVTextRenderer::*thickness) {
    auto* button = new TVFormButton(this, name);
    button->setGeometry(topLeft.x(), topLeft.y(), kStyleButtonSize.width(), 18);
    button->SetFont(TControlFont::Icons(13));
    button->SetCaption(kGlyphPalette);
    button->SetHint(caption);
    button->FormPlace = placeBelow;
    button->FormPosition = positionMiddle;
    // The look of the lines is not part of the undo steps, so a change only marks the movie modified.
    const auto set = [this](auto field) {
        return [this, field](auto value) {
            if (!Item()) return;
            LineRenderer().*field = value;
            VMovie().SetModified();
        };
    };
    button->OnDropDown = [this, caption, color, opacity, thickness, set](TVForm& form) {
        if (!Item()) return;
        const TVTextRenderer& renderer = LineRenderer();
        THelperTextFormatLine::Execute(form, caption, {renderer.*color, renderer.*opacity, renderer.*thickness},
                                       {set(color), set(opacity), set(thickness)});
    };
    return *button;
}

void TPropTextEditor::MakeWholeTextControls() {
    btnApplyToAll->setGeometry(kLeft, 206, 200, 31);
    btnApplyToAll->SetColor(15395562);
    cnfApplyToAll->SetIcon(kGlyphCheck);
    cnfApplyToAll->setGeometry(kLeft + 208, 206, 31, 31);
    switchWordWrap->SetSwitchAlign(alSwitchLeft);

    FOutline = MakeFold("switchOutline", "Outline", "pnlOutline", 146);
    AddCaption(*FOutline.Panel, "Stroke", {0, 6});
    clbOutlineColor = &MakeColorButton(*FOutline.Panel, "clbOutlineColor", "Stroke",
                                       {kWidth - kColorButtonWidth, 0, kColorButtonWidth, 26});
    trkOutlineSize =
        &AddTrackBar(*FOutline.Panel, "trkOutlineSize", "Thickness", {0, 5, 4, "px", {0, 5}}, {0, 36}, kWidth);
    trkOutlineOpacity =
        &AddTrackBar(*FOutline.Panel, "trkOutlineOpacity", "Opacity", {0, 100, 100, "%", {0, 100}}, {0, 90}, kWidth);
    FBackground = MakeFold("switchBackground", "Background", "pnlBackground", 92);
    AddCaption(*FBackground.Panel, "Fill", {0, 6});
    clbFillColor = &MakeColorButton(*FBackground.Panel, "clbFillColor", "Fill",
                                    {kWidth - kColorButtonWidth, 0, kColorButtonWidth, 26});
    trkFillOpacity =
        &AddTrackBar(*FBackground.Panel, "trkFillOpacity", "Opacity", {0, 100, 100, "%", {0, 100}}, {0, 36}, kWidth);

    BindApplyToAll(*btnApplyToAll, *cnfApplyToAll, [this] { Item()->ApplyToAll(kApplyTextFont, applyToMovie); });
    Bind(*switchWordWrap, [this](bool on) {
        if (auto* text = dynamic_cast<TVText*>(Item())) text->SetWordWrap(on);
    });
    Bind(*FOutline.Switch, [this](bool on) {
        Format().TextRenderer.Outline = on;
        LayoutFolds();
    });
    Bind(
        *clbOutlineColor, [this] { return Format().TextRenderer.OutlineColor; },
        [this](TColor color) { Format().TextRenderer.OutlineColor = color; });
    Bind(*trkOutlineSize, [this](int position) { Format().TextRenderer.OutlineWidth = static_cast<float>(position); });
    Bind(*trkOutlineOpacity,
         [this](int position) { Format().TextRenderer.OutlineOpacity = static_cast<float>(position) / 100; });
    Bind(*FBackground.Switch, [this](bool on) {
        Format().TextRenderer.Background = on;
        LayoutFolds();
    });
    Bind(
        *clbFillColor, [this] { return Format().TextRenderer.BackgroundColor; },
        [this](TColor color) { Format().TextRenderer.BackgroundColor = color; });
    Bind(*trkFillOpacity,
         [this](int position) { Format().TextRenderer.BackgroundOpacity = static_cast<float>(position) / 100; });
}

TPropTextEditor::TFold TPropTextEditor::MakeFold(const QString& name, const QString& caption, const QString& panelName,
                                                 int height) {
    auto* panel = new TControl(this, panelName);
    panel->resize(kWidth, height);
    return {&AddSwitch(*this, name, caption, {kLeft, 0, kWidth, kSwitchHeight}), panel, height};
}

void TPropTextEditor::LayoutFolds() {
    int top = kFoldsTop;
    for (TFold* fold : {&FOutline, &FBackground}) {
        fold->Switch->move(kLeft, top);
        top += kFoldGap;
        const bool open = fold->Switch->Checked();
        fold->Panel->setGeometry(kLeft, top, kWidth, open ? fold->Height : kFoldedHeight);
        // The pixel that a folded group keeps would show a slice of its controls.
        fold->Panel->setVisible(open);
        top += fold->Panel->height() + 12;
    }
}

TVTextEditor* TPropTextEditor::Editor() const {
    return Item() ? Item()->Editor() : nullptr;
}

TVTextFormat& TPropTextEditor::Format() const {
    return Item()->TextFormat();
}

TVTextRenderer& TPropTextEditor::LineRenderer() const {
    TVTextEditor* editor = Editor();
    return editor ? editor->TextRenderer : Format().TextRenderer;
}

TRestore TPropTextEditor::KeepText() const {
    // A text of several fonts or colours has no one value to go back to, so the preview keeps the whole text.
    if (TVTextEditor* editor = Editor()) {
        return [this, editor, state = editor->State()] {
            if (Editor() == editor) editor->RestoreState(state);
        };
    }
    return [this, text = Format().TextData()] {
        if (Item() && !Editor()) Format().SetTextData(text);
    };
}

void TPropTextEditor::Load() {
    LoadCharacterFormat();
    btnApplyToAll->SetCaption(QString("Apply to all %1s").arg(Item()->DefaultTitle()));
    btnApplyToAll->setVisible(!Editor());
    auto* text = dynamic_cast<TVText*>(Item());
    switchWordWrap->setVisible(text);
    if (text) switchWordWrap->SetChecked(text->WordWrap());
    const TVTextRenderer& renderer = Format().TextRenderer;
    FOutline.Switch->SetChecked(renderer.Outline);
    clbOutlineColor->SetSelectedColor(renderer.OutlineColor);
    trkOutlineSize->SetPosition(Round(renderer.OutlineWidth));
    trkOutlineOpacity->SetPosition(Round(renderer.OutlineOpacity * 100));
    FBackground.Switch->SetChecked(renderer.Background);
    clbFillColor->SetSelectedColor(renderer.BackgroundColor);
    trkFillOpacity->SetPosition(Round(renderer.BackgroundOpacity * 100));
    LayoutFolds();
}

void TPropTextEditor::LoadCharacterFormat() {
    Loaded([this] {
        const TVTextEditor* editor = Editor();
        const TVTextFormat& format = Format();
        const QString family = editor ? editor->CaretFormatFamilyName() : format.FamilyName();
        cbFamilyName->SetItemIndex(family.isEmpty() ? TVComboBox::kNone
                                                    : static_cast<int>(cbFamilyName->Items().indexOf(family)));
        clbColor->SetSelectedColor(editor ? editor->CaretFormatColor() : format.Color());
        btBold->SetDown(editor ? editor->CaretFormatBold() : format.Bold());
        btItalic->SetDown(editor ? editor->CaretFormatItalic() : format.Italic());
        btUnderline->SetDown(editor ? editor->CaretFormatUnderline() : format.Underline());
        btStrikethrough->SetDown(editor ? editor->CaretFormatStrikethrough() : format.Strikethrough());
        trkSize->SetPosition(Round(editor ? editor->CaretFormatSize() : format.Size()));
        ShowAlignmentGlyph();
    });
}

void TPropTextEditor::ShowAlignmentGlyph() {
    const TVTextEditor* editor = Editor();
    btAlignment->SetCaption(AlignmentGlyph(editor ? editor->TextAlignment() : Format().TextAlignment()));
}

void TPropTextEditor::MessageListener(const TVSender& sender, TVMessage message) {
    switch (message) {
        case messageMediaDestroy:
            if (IsItem(sender)) SetParams({});
            break;
        case messageEditorStart:
        case messageEditorClose:
            LoadCharacterFormat();
            btnApplyToAll->setVisible(!Editor());
            break;
        case messageEditorUpdateCaretFormat:
        case messageEditorCancel: LoadCharacterFormat(); break;
        case messageEditorWordWrap:
            if (IsItem(sender)) switchWordWrap->SetChecked(true);
            break;
        default: break;
    }
}
