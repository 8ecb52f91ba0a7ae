// "Format" of texts, titles, callouts and pop-ups. Character formats go to the in-place editor while the text is
// being edited, to the selection there or the whole text, and otherwise to the whole text.
#pragma once

#include "editor/views/panels/UProp.h"

class TVButton;
class TVColorButton;
class TVComboBox;
class TVConfirmation;
class TVFormButton;
class TVTextContent;
class TVTextEditor;
class TVTextFormat;
class TVTextRenderer;
class TVToggleSwitch;
class TVTrackBar;

class TPropTextEditor : public TPropOf<TVTextContent> {
public:
    TPropTextEditor();

private:
    /// A group that its switch shows or folds away.
    struct TFold {
        TVToggleSwitch* Switch;
        TControl* Panel;
        int Height;
    };

    void Load() override;
    void MessageListener(const TVSender& sender, TVMessage message) override;
    bool ItemRecordsSteps() const override { return Editor(); }

    /// Null unless the bound text is being edited.
    TVTextEditor* Editor() const;
    TVTextFormat& Format() const;
    /// The renderer of the underlines and strikethroughs: the editor's while editing.
    TVTextRenderer& LineRenderer() const;
    /// What puts the text back as it is now, formats and all.
    TRestore KeepText() const;

    void LoadCharacterFormat();
    void ShowAlignmentGlyph();
    void LayoutFolds();
    void MakeCharacterControls();
    void MakeWholeTextControls();
    TFold MakeFold(const QString& name, const QString& caption, const QString& panelName, int height);
    TVFormButton& MakeLineButton(const QString& name, QPoint topLeft, const QString& caption,
                                 TColor TVTextRenderer::*color, float TVTextRenderer::*opacity,
                                 float TVTextRenderer::*thickness);

    TVComboBox* cbFamilyName;
    TVColorButton* clbColor;
    TVButton* btBold;
    TVButton* btItalic;
    TVButton* btUnderline;
    TVButton* btStrikethrough;
    TVFormButton* btAlignment;
    TVTrackBar* trkSize;
    TVButton* btnApplyToAll;
    TVConfirmation* cnfApplyToAll;
    TVToggleSwitch* switchWordWrap;
    TFold FOutline;
    TFold FBackground;
    TVColorButton* clbOutlineColor;
    TVTrackBar* trkOutlineSize;
    TVTrackBar* trkOutlineOpacity;
    TVColorButton* clbFillColor;
    TVTrackBar* trkFillOpacity;
};
