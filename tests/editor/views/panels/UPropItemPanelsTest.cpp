#include <QApplication>
#include <QFileInfo>

#include "contents/UContents.h"
#include "contents/annotations/text/UVText.h"
#include "contents/annotations/text/UVTitle.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/colors/UVColorButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/pages/UVNotebook.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVAngle.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/cursors/UPropCursorFrames.h"
#include "editor/views/panels/cursors/UPropScreenCursors.h"
#include "editor/views/panels/media/UPropAudio.h"
#include "editor/views/panels/media/UPropVisualContentFxs.h"
#include "editor/views/panels/text/UPropTextEditor.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/UVTextFormat.h"
#include "foundation/text/UVTextLayoutWritter.h"
#include "model/effects/UFxCollection.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "platform/text/UFonts.h"
#include "support/UTestClip.h"
#include "support/UTestMedia.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"
#include "support/UTestTextSurface.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestInput.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

namespace {

using TAct = std::function<void(QWidget& panel)>;

// The items of the movie, by their place in the root group.
enum TItemIndex { itemScreen, itemSilentVideo, itemAudio, itemImage, itemText, itemTitle };

/// Drags the thumb from the start of the track to three quarters along it, as the user does.
TAct DragBar(const QString& name) {
    return [name](QWidget& host) {
        auto& bar = Find<TVTrackBar>(host, name);
        const QRect track = bar.TrackRect();
        const int y = track.center().y();
        Press(bar, QPoint(track.left() + 1, y));
        Hover(bar, QPoint(track.center().x(), y));
        Hover(bar, QPoint(track.left() + track.width() * 3 / 4, y));
        Release(bar, QPoint(track.left() + track.width() * 3 / 4, y));
    };
}

TAct ClickSwitch(const QString& name) {
    return [name](QWidget& host) {
        auto& toggle = Find<TVToggleSwitch>(host, name);
        Click(toggle, toggle.TrackRect().center());
    };
}

TAct ClickOn(const QString& name) {
    return [name](QWidget& host) { Click(Find(host, name)); };
}

/// As the colour pop-up does when a swatch is chosen.
TAct ChooseColor(const QString& name) {
    return [name](QWidget& host) { Find<TVColorButton>(host, name).SetSelectedColor(0x123456); };
}

TAct ChooseRow(const QString& name, int row) {
    return [name, row](QWidget& host) { Find<TVComboBox>(host, name).SetItemIndex(row); };
}

/// Types a number over an editable label.
TAct Enter(const QString& name, const QString& text) {
    return [name, text](QWidget& host) {
        Click(Find<TVLabel>(host, name));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        PressKey(*editor, Qt::Key_A, Qt::ControlModifier);
        TypeText(*editor, text);
        PressKey(*editor, Qt::Key_Return);
    };
}

/// Opens the pop-up of the button, acts in it, and closes it when it is still open.
TAct InPopup(const QString& button, TAct act) {
    return [button, act](QWidget& host) {
        Click(Find<TVFormButton>(host, button));
        TVForm* form = FindWindow<TVForm>();
        ASSERT_TRUE(form) << button.toStdString();
        act(*form);
        if (TVForm* open = FindWindow<TVForm>()) open->ForceClose();
        FlushEvents();
    };
}

void CursorsOn(TVMedia& item) {
    auto& screen = static_cast<TVScreen&>(item);
    for (bool* enabled : {&screen.CursorsCustom.Enabled, &screen.CursorsLeftClickSound.Enabled,
                          &screen.CursorsShadow.Enabled, &screen.CursorsHighlight.Enabled,
                          &screen.CursorsLeftClickRings.Enabled, &screen.CursorsRightClickRings.Enabled}) {
        *enabled = true;
    }
}

void FxsOn(TVMedia& item) {
    for (const auto& fx : dynamic_cast<TVVisualContent&>(item).Fxs().Items()) fx->Enabled = true;
}

class ItemPanels : public TWindowTest {
protected:
    ItemPanels() {
        RegisterContents();
        window.resize(760, 700);
        TVGroup& root = VMovie().Root();
        const TCursorTrack track = TrackOf({{0, 40, 40, 0}}, {{500, 40, 40}});
        Load<TVScreen>(root, MakeRecording("Desktop.mp4", track, {.Sound = TTestSound{}}));
        Load<TVVideo>(root, MakeClip("Silent.mp4"));
        Load<TVAudio>(root, MakeSound("Voice.wav"));
        Load<TVImage>(root, MakePicture("Picture.png"));
        root.Add<TVText>();
        root.Add<TVTitle>();
        // Restoring a snapshot lays the rows out anew, so the items start as a restore leaves them.
        VHistory().Clear();
        VHistory().Push();
        VHistory().Restore(0);
        for (TProp* panel : std::initializer_list<TProp*>{&audio, &video, &cursors, &fxs, &text}) {
            panel->setParent(&window);
            panel->hide();
        }
    }

    template <class T>
    static void Load(TVGroup& root, const QString& fileName) {
        EXPECT_TRUE(root.Add<T>().Load(fileName)) << fileName.toStdString();
    }

    /// Undo rebuilds the items and may order them anew, so an item is found by its class.
    static TVMedia& ItemAt(int index) {
        static const std::type_info* const kinds[] = {&typeid(TVScreen), &typeid(TVVideo), &typeid(TVAudio),
                                                      &typeid(TVImage),  &typeid(TVText),  &typeid(TVTitle)};
        for (TVMedia* child : VMovie().Root().Children()) {
            if (typeid(*child) == *kinds[index]) return *child;
        }
        throw std::logic_error("No such item");
    }

    /// Shows the panel alone, bound to the item.
    TProp& Show(TProp& panel, int item) {
        for (QWidget* other : window.findChildren<TProp*>(Qt::FindDirectChildrenOnly)) other->hide();
        panel.SetParams({});
        panel.SetParams(&ItemAt(item));
        panel.show();
        return panel;
    }

    TPropAudioVolume audio;
    TPropVideoContentAudio video;
    TPropScreenCursors cursors;
    TPropVisualContentFxs fxs;
    TPropTextEditor text;
};

TEST_F(ItemPanels, EveryControlChangesTheDocumentAndOneUndoTakesItsStepBack) {
    const QString family = FontFamilies().value(1);
    const struct {
        int item;
        TProp& panel;
        const char* control;
        TAct act;
        /// Otherwise the change is made without a step and marks the movie modified.
        bool steps = true;
        std::function<void(TVMedia&)> prepare = nullptr;
    } cases[] = {
        {itemAudio, audio, "trkVolume", DragBar("trkVolume")},
        {itemAudio, audio, "btVolume", ClickOn("btVolume")},
        {itemAudio, audio, "switchFadeIn", ClickSwitch("switchFadeIn")},
        {itemAudio, audio, "switchFadeOut", ClickSwitch("switchFadeOut")},
        {itemAudio, audio, "btnFadeInDuration", InPopup("btnFadeInDuration", Enter("lbDuration", "750"))},
        {itemAudio, audio, "btnFadeOutDuration", InPopup("btnFadeOutDuration", Enter("lbDuration", "9999"))},
        {itemScreen, video, "trkVolume", DragBar("trkVolume")},
        {itemScreen, video, "btVolume", ClickOn("btVolume")},
        {itemScreen, video, "switchFadeOut", ClickSwitch("switchFadeOut")},

        {itemScreen, cursors, "switchVisible", ClickSwitch("switchVisible")},
        {itemScreen, cursors, "trkScale", DragBar("trkScale")},
        {itemScreen, cursors, "trkOpacity", DragBar("trkOpacity")},
        {itemScreen, cursors, "switchCustom", ClickSwitch("switchCustom")},
        {itemScreen, cursors, "switchLeftClickSound", ClickSwitch("switchLeftClickSound")},
        {itemScreen, cursors, "switchShadow", ClickSwitch("switchShadow")},
        {itemScreen, cursors, "switchHightlight", ClickSwitch("switchHightlight")},
        {itemScreen, cursors, "switchLeftClickRings", ClickSwitch("switchLeftClickRings")},
        {itemScreen, cursors, "switchRightClickRings", ClickSwitch("switchRightClickRings")},
        // An effect's settings open only while it is on.
        {itemScreen, cursors, "custom trkSize", InPopup("btnCustom", DragBar("trkSize")), true, CursorsOn},
        {itemScreen, cursors, "custom clbOutlineColor", InPopup("btnCustom", ChooseColor("clbOutlineColor")), true,
         CursorsOn},
        {itemScreen, cursors, "custom trkOutlineSize", InPopup("btnCustom", DragBar("trkOutlineSize")), true,
         CursorsOn},
        {itemScreen, cursors, "sound trkVolume", InPopup("btnLeftClickSound", DragBar("trkVolume")), true, CursorsOn},
        {itemScreen, cursors, "shadow trkOffset", InPopup("btnShadow", DragBar("trkOffset")), true, CursorsOn},
        {itemScreen, cursors, "shadow lbAngle", InPopup("btnShadow", Enter("lbAngle", "200")), true, CursorsOn},
        {itemScreen, cursors, "shadow trkBlur", InPopup("btnShadow", DragBar("trkBlur")), true, CursorsOn},
        {itemScreen, cursors, "highlight clbColor", InPopup("btnHightlight", ChooseColor("clbColor")), true, CursorsOn},
        {itemScreen, cursors, "highlight trkRadius", InPopup("btnHightlight", DragBar("trkRadius")), true, CursorsOn},
        {itemScreen, cursors, "highlight btReset", InPopup("btnHightlight", ClickOn("btReset")), true,
         [](TVMedia& item) {
             CursorsOn(item);
             static_cast<TVScreen&>(item).CursorsHighlight.Radius = 300;
         }},
        {itemScreen, cursors, "left rings trkDuration", InPopup("btnLeftClickRings", DragBar("trkDuration")), true,
         CursorsOn},
        {itemScreen, cursors, "right rings trkSize", InPopup("btnRightClickRings", DragBar("trkSize")), true,
         CursorsOn},

        {itemImage, fxs, "switchFx0", ClickSwitch("switchFx0")},
        {itemImage, fxs, "border trkThickness", InPopup("btFx0", DragBar("trkThickness")), true, FxsOn},
        {itemImage, fxs, "mask cbShape", InPopup("btFx1", ChooseRow("cbShape", 1)), true, FxsOn},
        {itemImage, fxs, "remove color trkTolerance", InPopup("btFx2", DragBar("trkTolerance")), true, FxsOn},
        {itemImage, fxs, "adjustment trkSaturation", InPopup("btFx3", DragBar("trkSaturation")), true, FxsOn},
        {itemImage, fxs, "adjustment trkBrightness", InPopup("btFx3", DragBar("trkBrightness")), true, FxsOn},
        {itemImage, fxs, "shadow clbColor", InPopup("btFx4", ChooseColor("clbColor")), true, FxsOn},
        {itemImage, fxs, "shadow trkOpacity", InPopup("btFx4", DragBar("trkOpacity")), true, FxsOn},
        {itemText, fxs, "switchFx0", ClickSwitch("switchFx0")},

        {itemText, text, "cbFamilyName", ChooseRow("cbFamilyName", 1)},
        {itemText, text, "clbColor", ChooseColor("clbColor")},
        {itemText, text, "btBold", ClickOn("btBold")},
        {itemText, text, "btItalic", ClickOn("btItalic")},
        {itemText, text, "btUnderline", ClickOn("btUnderline")},
        {itemText, text, "btStrikethrough", ClickOn("btStrikethrough")},
        {itemText, text, "trkSize", DragBar("trkSize")},
        {itemText, text, "btAlignment", InPopup("btAlignment", ClickOn("btAlignment13"))},
        {itemTitle, text, "paragraph alignment", InPopup("btAlignment", ClickOn("btAlignment31"))},
        {itemText, text, "switchWordWrap", ClickSwitch("switchWordWrap")},
        {itemText, text, "switchOutline", ClickSwitch("switchOutline")},
        {itemText, text, "clbOutlineColor", ChooseColor("clbOutlineColor"), true,
         [](TVMedia& item) { static_cast<TVText&>(item).TextFormat().TextRenderer.Outline = true; }},
        {itemText, text, "trkOutlineOpacity", DragBar("trkOutlineOpacity"), true,
         [](TVMedia& item) { static_cast<TVText&>(item).TextFormat().TextRenderer.Outline = true; }},
        {itemTitle, text, "switchBackground", ClickSwitch("switchBackground")},
        {itemTitle, text, "trkFillOpacity", DragBar("trkFillOpacity"), true,
         [](TVMedia& item) { static_cast<TVTitle&>(item).TextFormat().TextRenderer.Background = true; }},
        {itemText, text, "underline thickness", InPopup("btUnderlineColorOpacity", DragBar("trkThickness")), false},
        {itemText, text, "strikethrough opacity", InPopup("btStrikethroughColorOpacity", DragBar("trkOpacity")), false},
    };
    for (const auto& [item, panel, control, act, steps, prepare] : cases) {
        if (prepare) prepare(ItemAt(item));
        QWidget& shown = Show(panel, item);
        const TDocument before = ItemAt(item).Save();
        VHistory().Clear();
        VMovie().SetModified(false);

        act(shown);
        EXPECT_NE(ItemAt(item).Save(), before) << control;
        EXPECT_TRUE(VMovie().Modified()) << control;
        // The one snapshot is of the state before the change.
        EXPECT_EQ(VHistory().Count(), steps ? 1 : 0) << control;
        if (!steps) continue;
        VHistory().Undo();
        EXPECT_EQ(ItemAt(item).Save(), before) << control;
        EXPECT_FALSE(panel.IsBound()) << control << ": the undo replaced the item";
    }
}

TEST_F(ItemPanels, APressOnATrackBarThatMovesNothingLeavesTheMovieAsSaved) {
    static_cast<TVText&>(ItemAt(itemText)).TextFormat().TextRenderer.Outline = true;
    QWidget& shown = Show(text, itemText);
    auto& bar = Find<TVTrackBar>(shown, "trkOutlineOpacity");
    bar.SetPosition(bar.Min());
    VMovie().SetModified(false);
    const TDocument before = ItemAt(itemText).Save();
    const QPoint start(bar.TrackRect().left() + 1, bar.TrackRect().center().y());
    Press(bar, start);
    Release(bar, start);
    EXPECT_EQ(ItemAt(itemText).Save(), before);
    EXPECT_FALSE(VMovie().Modified());
}

TEST_F(ItemPanels, MuteRestoresFullVolumeAndTheFadeButtonsFollowTheirSwitches) {
    auto& clip = static_cast<TVAudio&>(ItemAt(itemAudio));
    clip.AudioVolume.Volume = 1.5f;
    Show(audio, itemAudio);
    auto& mute = Find<TVButton>(audio, "btVolume");
    Click(mute);
    EXPECT_EQ(clip.AudioVolume.Volume, 0);
    EXPECT_EQ(mute.Caption(), "D");
    Click(mute);
    EXPECT_EQ(clip.AudioVolume.Volume, 1);
    EXPECT_EQ(mute.Caption(), "C");

    auto& fadeIn = Find<TVFormButton>(audio, "btnFadeInDuration");
    EXPECT_TRUE(fadeIn.isEnabled());
    ClickSwitch("switchFadeIn")(audio);
    EXPECT_FALSE(fadeIn.isEnabled());
    EXPECT_FALSE(clip.AudioVolume.FadeIn);

    // The silent video offers no volume.
    Show(video, itemSilentVideo);
    EXPECT_EQ(Find<TVNotebook>(video, "Notebook").ActivePage()->objectName(), "pgNoAudio");
    Show(video, itemScreen);
    EXPECT_EQ(Find<TVNotebook>(video, "Notebook").ActivePage()->objectName(), "pgAudio");
}

TEST_F(ItemPanels, EffectRowsFollowTheCollectionAndTheirButtonsTheSwitches) {
    const struct {
        int item;
        int rows;
    } cases[] = {{itemImage, 5}, {itemText, 1}, {itemScreen, 5}};
    for (const auto& [item, rows] : cases) {
        Show(fxs, item);
        const auto& effects = dynamic_cast<TVVisualContent&>(ItemAt(item)).Fxs().Items();
        ASSERT_EQ(std::ssize(effects), rows) << item;
        for (int k = 0; k < TPropVisualContentFxs::kRows; ++k) {
            auto& toggle = Find<TVToggleSwitch>(fxs, QString("switchFx%1").arg(k));
            EXPECT_EQ(toggle.isVisible(), k < rows) << item << " " << k;
            if (k < rows) {
                EXPECT_EQ(toggle.Caption(), effects[k]->Name());
            }
        }
        EXPECT_EQ(fxs.height(), Find(fxs, QString("btFx%1").arg(rows - 1)).geometry().bottom() + 11) << item;
    }
    auto& button = Find<TVFormButton>(fxs, "btFx0");
    EXPECT_FALSE(button.isEnabled());
    ClickSwitch("switchFx0")(fxs);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(ItemPanels, HidingThePointerHidesItsOptionsAndMovesApplyToAllUp) {
    Show(cursors, itemScreen);
    auto& options = Find(cursors, "pnlOptions");
    auto& apply = Find(cursors, "btnApplyToAll");
    const int shownTop = apply.y();
    EXPECT_EQ(shownTop, options.geometry().bottom() + 1);
    ClickSwitch("switchVisible")(cursors);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(apply.y(), options.y() + 30);
    ClickSwitch("switchVisible")(cursors);
    EXPECT_EQ(apply.y(), shownTop);

    // Another recording takes the settings, with one step.
    auto& other = VMovie().Root().Add<TVScreen>();
    VHistory().Clear();
    static_cast<TVScreen&>(ItemAt(itemScreen)).CursorsShadow.Blur = 7;
    Click(apply);
    EXPECT_EQ(other.CursorsShadow.Blur, 7);
    EXPECT_EQ(VHistory().Count(), 1);
}

TEST_F(ItemPanels, APopUpClosesWhenItsItemGoes) {
    CursorsOn(ItemAt(itemScreen));
    Show(cursors, itemScreen);
    Click(Find<TVFormButton>(cursors, "btnShadow"));
    ASSERT_TRUE(FindWindow<TVForm>());
    VMovie().Root().Delete(ItemAt(itemScreen));
    EXPECT_FALSE(cursors.IsBound());
    ASSERT_TRUE(WaitUntil([] { return !FindWindow<TVForm>(); }));
}

/// A text whose first word is in another family and colour than the rest.
void MixFormats(TVTextContent& item, const QString& family) {
    TVTextFormat& format = item.TextFormat();
    format.SetText("two fonts");
    TTextLayout layout = format.TextLayout();
    layout.ChangeFormat({0, 3}, [&](TCharFormat& chars) {
        chars.FamilyName = family;
        chars.Color = ToColorF(kRed);
    });
    format.SetTextData(TVTextLayoutWritter::SaveToDocument(layout));
}

TEST_F(ItemPanels, ACancelledPreviewLeavesAMixedTextExactlyAsItWas) {
    const QStringList families = FontFamilies();
    ASSERT_GE(families.size(), 3);
    auto& item = static_cast<TVText&>(ItemAt(itemText));
    MixFormats(item, families[1]);
    Show(text, itemText);
    auto& family = Find<TVComboBox>(text, "cbFamilyName");
    auto& color = Find<TVColorButton>(text, "clbColor");
    EXPECT_EQ(family.ItemIndex(), TVComboBox::kNone) << "two families select none";
    const TDocument before = item.Save();

    // Hovering rows and colours previews them; the list closing skims back to what is selected.
    family.SetSkimIndex(2);
    EXPECT_EQ(item.TextFormat().FamilyName(), families[2]);
    family.SetSkimIndex(0);
    family.SetSkimIndex(TVComboBox::kNone);
    EXPECT_EQ(item.Save(), before);
    color.SetSkimColor(0xFF0000);
    EXPECT_EQ(item.TextFormat().Color(), 0xFF0000);
    color.SetSkimColor(kNoColor);
    EXPECT_EQ(item.Save(), before);

    // A choice after a preview is one step, and undo brings the mixed text back.
    VHistory().Clear();
    family.SetSkimIndex(2);
    family.SetItemIndex(2);
    EXPECT_EQ(item.TextFormat().FamilyName(), families[2]);
    EXPECT_EQ(VHistory().Count(), 1);
    VHistory().Undo();
    EXPECT_EQ(ItemAt(itemText).Save(), before);
}

TEST_F(ItemPanels, TheTextPanelNamesItsKindAndFoldsItsGroups) {
    const struct {
        int item;
        const char* caption;
        bool wordWrap;
    } cases[] = {{itemText, "Apply to all Texts", true}, {itemTitle, "Apply to all Titles", false}};
    for (const auto& [item, caption, wordWrap] : cases) {
        Show(text, item);
        EXPECT_EQ(Find<TVButton>(text, "btnApplyToAll").Caption(), caption);
        EXPECT_EQ(Find(text, "switchWordWrap").isVisible(), wordWrap) << caption;
    }
    auto& outline = Find(text, "pnlOutline");
    auto& background = Find<TVToggleSwitch>(text, "switchBackground");
    EXPECT_EQ(outline.height(), 1);
    const int foldedTop = background.y();
    ClickSwitch("switchOutline")(text);
    EXPECT_GT(outline.height(), 100);
    EXPECT_EQ(background.y(), foldedTop + outline.height() - 1);

    // A drag of the size is one step, and the next text starts at the size released.
    auto& title = static_cast<TVTitle&>(ItemAt(itemTitle));
    VHistory().Clear();
    DragBar("trkSize")(text);
    EXPECT_EQ(VHistory().Count(), 1);
    const int released = Find<TVTrackBar>(text, "trkSize").Position();
    EXPECT_EQ(title.TextFormat().Size(), static_cast<float>(released));
    EXPECT_EQ(VMovie().Root().Add<TVText>().TextFormat().Size(), static_cast<float>(released));

    // Every step of the drag starts from the press, so coming back to a place of the drag gives what it gave then.
    auto& size = Find<TVTrackBar>(text, "trkSize");
    const QRect track = size.TrackRect();
    const QPoint start(track.left() + track.width() / 3, track.center().y());
    Press(size, start);
    const TDocument pressed = title.Save();
    for (const int x : {track.right() - 2, track.left() + 2, track.center().x()}) Hover(size, QPoint(x, start.y()));
    Hover(size, start);
    Release(size, start);
    EXPECT_EQ(title.Save(), pressed);
}

TEST_F(ItemPanels, WhileEditingTheSelectionTakesTheFormatAndTheEditorTheSteps) {
    auto& item = static_cast<TVText&>(ItemAt(itemText));
    item.TextFormat().SetText("one two");
    Show(text, itemText);
    auto& apply = Find(text, "btnApplyToAll");
    EXPECT_TRUE(apply.isVisible());

    TTestTextSurface surface;
    VTextEditor().Surface = &surface;
    item.SetEditor(&VTextEditor());
    EXPECT_FALSE(apply.isVisible()) << "hidden while editing";
    surface.Press(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) surface.Press(Qt::Key_Right, Qt::ShiftModifier);
    VHistory().Clear();

    // A hovered family is previewed in the editor and leaves no trace when the list closes.
    const TDocument editing = TVTextLayoutWritter::SaveToDocument(VTextEditor().TextLayout());
    auto& family = Find<TVComboBox>(text, "cbFamilyName");
    family.SetSkimIndex(family.ItemIndex() == 1 ? 2 : 1);
    EXPECT_NE(TVTextLayoutWritter::SaveToDocument(VTextEditor().TextLayout()), editing);
    family.SetSkimIndex(TVComboBox::kNone);
    EXPECT_EQ(TVTextLayoutWritter::SaveToDocument(VTextEditor().TextLayout()), editing);

    Click(Find(text, "btBold"));
    EXPECT_EQ(VHistory().Count(), 0) << "the editor records the step";
    VTextEditor().Close();
    EXPECT_TRUE(apply.isVisible());
    // The first word is the one bold stretch of the text.
    EXPECT_TRUE(item.TextFormat().Bold());
    EXPECT_EQ(item.TextFormat().TextLayout().FormatRuns().size(), 2u);
}

TEST_F(ItemPanels, TheClickSoundListsTheInstalledSoundsAndStoresOnlyTheName) {
    const QStringList files = TPropCursorSound::SoundFiles();
    ASSERT_FALSE(files.empty());
    auto& screen = static_cast<TVScreen&>(ItemAt(itemScreen));
    CursorsOn(screen);
    screen.CursorsLeftClickSound.Filename = "No such sound.wav";
    Show(cursors, itemScreen);
    Click(Find<TVFormButton>(cursors, "btnLeftClickSound"));
    TVForm* form = FindWindow<TVForm>();
    ASSERT_TRUE(form);
    auto& list = Find<TVComboBox>(*form, "cbSound");
    EXPECT_EQ(list.Items().size(), files.size());
    EXPECT_EQ(list.ItemIndex(), TVComboBox::kNone);

    // Hovering a row plays it and changes nothing; choosing one is a step.
    VHistory().Clear();
    list.SetSkimIndex(0);
    EXPECT_EQ(screen.CursorsLeftClickSound.Filename, "No such sound.wav");
    EXPECT_EQ(VHistory().Count(), 0);
    list.SetItemIndex(static_cast<int>(files.size()) - 1);
    EXPECT_EQ(screen.CursorsLeftClickSound.Filename, QFileInfo(files.last()).fileName());
    EXPECT_EQ(VHistory().Count(), 1);
    form->ForceClose();
}

TEST_F(ItemPanels, TheSoundAndFontBoxesKeepTheirWidthWhateverTheyShow) {
    // Both boxes are laid out to end a gap before the button beside them; a box that fitted itself to its text
    // showed "Click 11" or "Segoe UI" as a sliver.
    constexpr int kGap = 8;
    auto& screen = static_cast<TVScreen&>(ItemAt(itemScreen));
    CursorsOn(screen);
    Show(cursors, itemScreen);
    Click(Find<TVFormButton>(cursors, "btnLeftClickSound"));
    TVForm* form = FindWindow<TVForm>();
    ASSERT_TRUE(form);
    Show(text, itemText);
    const struct {
        TVComboBox& box;
        const QWidget& beside;
    } cases[] = {{Find<TVComboBox>(*form, "cbSound"), Find(*form, "btnPlay")},
                 {Find<TVComboBox>(text, "cbFamilyName"), Find(text, "clbColor")}};
    for (const auto& [box, beside] : cases) {
        for (const int row : {0, static_cast<int>(box.Items().size()) - 1, TVComboBox::kNone}) {
            box.SetItemIndex(row);
            EXPECT_EQ(box.geometry().x() + box.width() + kGap, beside.geometry().x()) << box.objectName() << row;
        }
    }
    form->ForceClose();
}

}  // namespace
