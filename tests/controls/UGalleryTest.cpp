// Every control in its normal, hovered, pressed and disabled looks, driven by real input on a real display.
// With CLIPWRIGHT_SHOTS set, the test keeps a sheet of them, "gallery-1" or "gallery-2" after the scale, and the
// pop-ups that the presses opened, for a person to look at.

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "controls/base/UControlPaint.h"
#include "controls/buttons/UGlyphButton.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/canvas/UD2DScrollBox.h"
#include "controls/colors/UVColorButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/dialogs/UDialog.h"
#include "controls/dialogs/UVProgressBox.h"
#include "controls/gauges/UVMeter.h"
#include "controls/gauges/UVProgressCircle.h"
#include "controls/lists/UVAlignBox.h"
#include "controls/lists/UVListBox.h"
#include "controls/lists/UVToolbar.h"
#include "controls/pages/UVBreadcrumb.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/pages/UVPagebar.h"
#include "controls/popups/UVForm.h"
#include "controls/transport/UVButtonPlay.h"
#include "controls/transport/UVButtonRec.h"
#include "controls/values/UVAngle.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "resources/UGlyphs.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

enum TState { stateNormal, stateHovered, stateDown, stateDisabled };
constexpr int kStates = 4;
constexpr int kCellMargin = 6;
constexpr int kNameWidth = 130;
/// A white control on white shows no hover: a lighter shade of white is white.
constexpr TColor kPanelColor = 0xE8E8E8;

/// How one kind of control is made and brought into each look.
struct TSpecimen {
    QPoint SpotOn(QWidget& control) const { return Spot ? Spot(control) : control.rect().center(); }

    QString Name;
    std::function<QWidget*(QWidget& cell)> Make;
    /// Where the pointer rests for the hovered look and presses for the pressed one. None is the middle.
    std::function<QPoint(QWidget&)> Spot;
    /// Brings the control into its pressed look. A plain press held down unless said otherwise.
    std::function<void(QWidget&, QPoint)> PutDown;
    /// Which looks must differ from the normal one.
    bool Hovers = true;
    bool Presses = true;
    bool Greys = true;
};

QImage Shot(QWidget& widget) {
    return widget.grab().toImage();
}

/// What the screen shows of a window and a little around it, the window's shape included.
QImage ScreenShot(const QWidget& window) {
    constexpr int kAround = 8;
    const auto isStill = [&] {
        const auto animations = window.findChildren<QAbstractAnimation*>();
        return std::ranges::none_of(animations,
                                    [](auto* each) { return each->state() == QAbstractAnimation::Running; });
    };
    EXPECT_TRUE(WaitUntil([&] { return window.windowHandle()->isExposed() && isStill(); }));
    FlushEvents();
    const QRect area = window.geometry() + QMargins(kAround, kAround, kAround, kAround);
    return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void ClosePopup(QWidget& window) {
    PressKey(window, Qt::Key_Escape);
    FlushEvents();
}

template <class T>
T* Made(QWidget& cell) {
    return new T(&cell);
}

/// A view that shows nothing but its background and its scroll bars.
class TScrollView : public TD2DScrollBox {
public:
    explicit TScrollView(QWidget* parent) : TD2DScrollBox(parent) {
        resize(160, 90);
        SetColor(0xF7F7F7);
        for (TD2DScrollbar* bar : {&HScrollbar, &VScrollbar}) {
            bar->Range = 100;
            bar->Window = 40;
        }
        HScrollbar.Margins.Right = VScrollbar.Width;
    }

private:
    void D2DPaint() override {
        PaintTexture();
        TD2DScrollBox::D2DPaint();
    }
};

std::vector<TSpecimen> Specimens() {
    const auto popupOpener = [](QWidget& control, QPoint spot) { Click(control, spot); };
    const auto clickOn = [](QWidget& control, QPoint spot) { Click(control, spot); };
    return {
        {"TVButton",
         [](QWidget& cell) {
             auto* button = Made<TVButton>(cell);
             button->resize(85, 32);
             button->SetCaption("Continue");
             button->SetColor(AdjustLuma(kWhite, -15));
             button->SetHoverContrast(-10);
             return button;
         }},
        {"TVButton glyph",
         [](QWidget& cell) {
             auto* button = Made<TVButton>(cell);
             button->resize(32, 33);
             button->SetColor(kPanelColor);
             button->SetFont(TControlFont::Icons(16));
             button->SetCaption(kGlyphBold);
             button->SetGroupIndex(1);
             button->SetAllowAllUp(true);
             button->SetHint("Bold - CTRL-B");
             return button;
         },
         {},
         clickOn},
        {"TGlyphButton",
         [](QWidget& cell) {
             auto* button = new TGlyphButton(&cell, "btOpen", kGlyphRecent, "Open a movie");
             button->resize(200, 40);
             button->SetLook(0xFEB519, {.Size = 13, .Color = kWhite}, -20);
             return button;
         }},
        {"TVToggleSwitch",
         [](QWidget& cell) {
             auto* toggle = Made<TVToggleSwitch>(cell);
             toggle->SetCaption("Fade in");
             return toggle;
         },
         [](QWidget& control) { return QPoint(10, control.height() / 2); }, clickOn, false},
        {"TVToggleSwitch right",
         [](QWidget& cell) {
             auto* toggle = Made<TVToggleSwitch>(cell);
             toggle->SetCaption("Show on launch");
             toggle->SetSwitchAlign(alSwitchRight);
             return toggle;
         },
         [](QWidget& control) { return QPoint(control.width() - 10, control.height() / 2); }, clickOn, false},
        {"TVFormButton",
         [](QWidget& cell) {
             auto* button = Made<TVFormButton>(cell);
             button->resize(20, 24);
             button->SetColor(kPanelColor);
             button->SetFont(TControlFont::Icons(16));
             button->SetCaption(kGlyphMore);
             button->OnDropDown = [](TVForm& form) { form.resize(120, 60); };
             return button;
         },
         {},
         popupOpener},
        {"TVFormButton text",
         [](QWidget& cell) {
             auto* button = Made<TVFormButton>(cell);
             button->resize(110, 28);
             button->SetColor(0xF2F2F2);
             button->SetCaption("1280 x 720");
             button->FormPlace = placeRight;
             button->OnDropDown = [](TVForm& form) { form.resize(90, 70); };
             return button;
         },
         {},
         popupOpener},
        {"TVColorButton",
         [](QWidget& cell) {
             auto* button = Made<TVColorButton>(cell);
             button->resize(49, 22);
             button->SetColor(kPanelColor);
             button->SetSelectedColor(0x3642F3);
             button->SetIconFontName(kIconFontFamily);
             button->SetIconChevron(kGlyphChevronDown);
             button->SetIconChevronColor(kBlack);
             button->SetHoverContrast(20);
             button->RecentColors = {0x3642F3, kWhite, 0x4FAE4B};
             return button;
         },
         {},
         popupOpener},
        {"TVComboBox",
         [](QWidget& cell) {
             auto* box = Made<TVComboBox>(cell);
             box->SetFont({.Color = 0xC08000});
             box->SetIconFontName(kIconFontFamily);
             box->SetIconChevron(kGlyphChevronDown);
             box->SetItems({"Sound 1", "Sound 2", "Bell"});
             box->SetItemIndex(0);
             box->ListWidth = 0;
             return box;
         },
         {},
         popupOpener},
        {"TVListBox",
         [](QWidget& cell) {
             auto* list = Made<TVListBox>(cell);
             list->resize(150, 0);
             list->SetColor(kPanelColor);
             list->SetItems({"Untitled", "Lesson 2", "A very long movie name that does not fit"});
             list->SetItemIndex(0);
             return list;
         },
         [](QWidget& control) { return static_cast<TVListBox&>(control).ItemRect(1).center(); }, clickOn},
        {"TVToolbar",
         [](QWidget& cell) {
             auto* bar = Made<TVToolbar>(cell);
             bar->SetColor(kPanelColor);
             bar->SetFont(TControlFont::Icons(19));
             bar->SetItems({kGlyphPencil, kGlyphCrop, kGlyphSwapHorizontal});
             bar->SetItemIndex(0);
             bar->SetDownStyle(TVToolbar::styleLineBottom);
             return bar;
         },
         [](QWidget& control) { return static_cast<TVToolbar&>(control).ItemRect(1).center(); }, clickOn},
        {"TVLabel",
         [](QWidget& cell) {
             auto* label = Made<TVLabel>(cell);
             label->SetCaption("250");
             label->SetUnitType(" px");
             label->SetEditable(true);
             label->NumbersOnly = true;
             return label;
         },
         {},
         clickOn},
        {"TVTrackBar",
         [](QWidget& cell) {
             auto* bar = Made<TVTrackBar>(cell);
             bar->resize(160, 0);
             bar->SetCaption("Opacity");
             bar->SetUnitType(" %");
             bar->SnapValues = {0, 50, 100};
             bar->SetPosition(70);
             return bar;
         },
         [](QWidget& control) { return QPoint(40, control.height() - 12); },
         {},
         false},
        {"TVTrackBar vertical",
         [](QWidget& cell) {
             auto* bar = Made<TVTrackBar>(cell);
             bar->SetOrientation(TVTrackBar::tbVertical);
             bar->resize(bar->width(), 100);
             bar->SetUnitType("%");
             bar->SetPosition(30);
             return bar;
         },
         [](QWidget&) { return QPoint(12, 30); },
         {},
         false},
        {"TVAngle",
         [](QWidget& cell) {
             auto* dial = Made<TVAngle>(cell);
             dial->resize(48, 48);
             dial->SetBorderColor(kGray);
             dial->SetCaption("A");
             dial->SetValue(45);
             return dial;
         },
         [](QWidget& control) { return QPoint(control.width() / 2, 4); },
         {},
         false},
        {"TVButtonPlay",
         [](QWidget& cell) {
             auto* button = Made<TVButtonPlay>(cell);
             button->SetProgress(40);
             button->SetColor(kWhite);
             button->SetArcColor(0x0080FF);
             button->SetHoverContrast(-20);
             return button;
         },
         {},
         clickOn},
        {"TVButtonRec",
         [](QWidget& cell) {
             auto* button = Made<TVButtonRec>(cell);
             button->SetIconRec(kGlyphMicrophone);
             button->SetIconStop(kGlyphStop);
             button->SetHoverContrast(-20);
             return button;
         },
         {},
         [](QWidget& control, QPoint spot) {
             Click(control, spot);
             static_cast<TVButtonRec&>(control).SetLevel(0.5f);
         },
         // Disabled, the glyph darkens, which leaves a black one as it is.
         true,
         true,
         false},
        {"TVBreadcrumb",
         [](QWidget& cell) {
             auto* bar = Made<TVBreadcrumb>(cell);
             bar->SetColor(0x2E2620);
             bar->SetAutoSize(true);
             bar->SetItemPadding(12);
             bar->SetMaxWidth(800);
             bar->SetIconHome(kGlyphMovieHome);
             bar->SetIconChevron(kGlyphChevronRight);
             bar->SetIconHomeFont(TControlFont::Icons(FontSizeOfPoints(14), kGray));
             bar->SetIconChevronFont(TControlFont::Icons(FontSizeOfPoints(12), kGray));
             bar->SetItemHoverFontColor(0xFEB519);
             bar->SetPath("Lesson/Group 1/Callouts");
             bar->resize(bar->width(), 28);
             return bar;
         },
         [](QWidget& control) { return static_cast<TVBreadcrumb&>(control).CellRect(1).center(); }, clickOn},
        {"TVPagebar",
         [](QWidget& cell) {
             auto* bar = Made<TVPagebar>(cell);
             bar->SetColor(kPanelColor);
             bar->SetHoverFontColor(0xC08000);
             bar->SetSelectedFontColor(0x0080FF);
             bar->SetItems({"General", "Audio", "Video"});
             bar->resize(bar->width(), 34);
             bar->SetItemIndex(0);
             return bar;
         },
         [](QWidget& control) { return static_cast<TVPagebar&>(control).ItemRect(1).center(); }, clickOn},
        {"TVBulletNavigation", [](QWidget& cell) { return Made<TVBulletNavigation>(cell); },
         [](QWidget& control) { return QPoint(static_cast<TVBulletNavigation&>(control).width() / 2, 11); }, clickOn},
        {"TVAlignBox",
         [](QWidget& cell) {
             auto* box = Made<TVAlignBox>(cell);
             box->resize(140, 90);
             for (const char* caption : {"Position", "Size", "Rotation"}) {
                 auto* panel = new TVLabel;
                 panel->SetAutoSize(false);
                 panel->SetCaption(caption);
                 panel->resize(140, 40);
                 box->Append(*panel);
             }
             return box;
         },
         [](QWidget& control) { return QPoint(control.width() - 3, 10); }},
        {"TD2DScrollBox",
         [](QWidget& cell) { return new TScrollView(&cell); },
         [](QWidget& control) { return QPoint(20, control.height() - 3); },
         {},
         true,
         true,
         false},
        {"TVMeter",
         [](QWidget& cell) {
             auto* meter = Made<TVMeter>(cell);
             meter->SetValue(60);
             return meter;
         },
         {},
         {},
         false,
         false,
         false},
        {"TVProgressCircle",
         [](QWidget& cell) {
             auto* circle = Made<TVProgressCircle>(cell);
             circle->resize(90, 90);
             circle->SetFont({.Size = 13, .Color = 0x8A8E89});
             circle->SetPosition(42.5f);
             return circle;
         },
         {},
         {},
         false,
         false,
         false},
        {"QPushButton",
         [](QWidget& cell) {
             auto* button = new QPushButton("Change", &cell);
             button->adjustSize();
             return button;
         }},
        {"QCheckBox",
         [](QWidget& cell) {
             auto* box = new QCheckBox("Remember", &cell);
             box->adjustSize();
             return box;
         },
         {},
         clickOn},
        {"QLineEdit",
         [](QWidget& cell) {
             auto* edit = new QLineEdit("Some text", &cell);
             edit->resize(120, edit->sizeHint().height());
             return edit;
         },
         {},
         clickOn},
        {"QComboBox",
         [](QWidget& cell) {
             auto* box = new QComboBox(&cell);
             box->addItems({"MP4", "WEBM", "GIF"});
             box->adjustSize();
             return box;
         },
         {},
         popupOpener},
        {"QScrollBar",
         [](QWidget& cell) {
             auto* bar = new QScrollBar(Qt::Horizontal, &cell);
             bar->setRange(0, 100);
             bar->setPageStep(30);
             bar->setValue(20);
             bar->resize(140, 10);
             return bar;
         },
         [](QWidget&) { return QPoint(40, 5); }},
    };
}

class GalleryOnDisplay : public testing::Test {
protected:
    GalleryOnDisplay() {
        window.SetColor(kWhite);
        window.setGeometry(40, 40, 800, 220);
        ShowWindow(window);
    }

    /// The four looks of one control, each in a cell of its own, left to right.
    std::vector<QImage> Looks(const TSpecimen& specimen) {
        std::vector<QImage> looks;
        std::vector<QWidget*> controls;
        int x = 0;
        for (int state = 0; state < kStates; ++state) {
            auto* cell = new TControl(&window);
            cell->move(x, 0);
            QWidget* control = specimen.Make(*cell);
            control->move(kCellMargin, kCellMargin);
            cell->resize(control->size().grownBy(QMargins() + kCellMargin).expandedTo({0, 40}));
            cell->show();
            controls.push_back(control);
            x += cell->width();
        }
        HoverAway();
        FlushEvents();
        looks.push_back(Shot(*controls[stateNormal]->parentWidget()));

        Hover(*controls[stateHovered], specimen.SpotOn(*controls[stateHovered]));
        looks.push_back(Shot(*controls[stateHovered]->parentWidget()));

        QWidget& pressed = *controls[stateDown];
        const QPoint spot = specimen.SpotOn(pressed);
        if (specimen.PutDown) {
            specimen.PutDown(pressed, spot);
        } else {
            Press(pressed, spot);
        }
        looks.push_back(Shot(*pressed.parentWidget()));
        if (QWidget* popup = QApplication::activePopupWidget()) {
            Popups.push_back(ScreenShot(*popup));
            ClosePopup(*popup);
        }
        if (!specimen.PutDown) Release(pressed, spot);

        controls[stateDisabled]->setEnabled(false);
        Hover(*controls[stateDisabled], specimen.SpotOn(*controls[stateDisabled]));
        looks.push_back(Shot(*controls[stateDisabled]->parentWidget()));
        HoverAway();
        for (QWidget* control : controls) delete control->parentWidget();
        FlushEvents();
        return looks;
    }

    static QImage Sheet(const std::vector<std::pair<QString, std::vector<QImage>>>& rows,
                        const std::vector<QImage>& extras) {
        const double ratio = qApp->devicePixelRatio();
        const auto logical = [&](const QImage& image) { return image.size() / image.devicePixelRatio(); };
        int width = 0;
        int height = 0;
        for (const auto& [name, looks] : rows) {
            int rowWidth = kNameWidth;
            int rowHeight = 0;
            for (const QImage& look : looks) {
                rowWidth += logical(look).width() + kCellMargin;
                rowHeight = std::max(rowHeight, logical(look).height());
            }
            width = std::max(width, rowWidth);
            height += rowHeight + kCellMargin;
        }
        // The pop-ups and dialogs follow in lines as wide as the rows.
        for (const QImage& extra : extras) width = std::max(width, logical(extra).width());
        std::vector<QPoint> places;
        int x = 0;
        int lineTop = height;
        int lineHeight = 0;
        for (const QImage& extra : extras) {
            if (x > 0 && x + logical(extra).width() > width) {
                x = 0;
                lineTop += lineHeight + kCellMargin;
                lineHeight = 0;
            }
            places.emplace_back(x, lineTop);
            x += logical(extra).width() + kCellMargin;
            lineHeight = std::max(lineHeight, logical(extra).height());
        }
        QImage sheet(QSize(width, lineTop + lineHeight) * ratio, QImage::Format_RGB32);
        sheet.setDevicePixelRatio(ratio);
        sheet.fill(0xD0D0D0);
        QPainter painter(&sheet);
        int y = 0;
        for (const auto& [name, looks] : rows) {
            int left = kNameWidth;
            int rowHeight = 0;
            for (const QImage& look : looks) {
                painter.drawImage(QPoint(left, y), look);
                left += logical(look).width() + kCellMargin;
                rowHeight = std::max(rowHeight, logical(look).height());
            }
            PaintText(painter, {4, y, kNameWidth - 8, rowHeight}, name, {});
            y += rowHeight + kCellMargin;
        }
        for (std::size_t index = 0; index < extras.size(); ++index) painter.drawImage(places[index], extras[index]);
        return sheet;
    }

    void ShowEveryControlInEveryLook() {
        std::vector<std::pair<QString, std::vector<QImage>>> rows;
        for (const TSpecimen& specimen : Specimens()) {
            const std::vector<QImage> looks = Looks(specimen);
            EXPECT_EQ(looks[stateHovered] != looks[stateNormal], specimen.Hovers) << specimen.Name;
            EXPECT_EQ(looks[stateDown] != looks[stateNormal], specimen.Presses) << specimen.Name;
            EXPECT_EQ(looks[stateDisabled] != looks[stateNormal], specimen.Greys) << specimen.Name;
            rows.emplace_back(specimen.Name, looks);
        }
        {
            const auto user = WhenShown<TVMessageBox>([this](TVMessageBox& box) {
                Popups.push_back(Shot(box));
                PressKey(box, Qt::Key_Escape);
            });
            TVMessageBox::Execute("Do you want to save the changes to \"Lesson 1\"?", TMessageType::Confirmation,
                                  {TModalResult::Cancel, TModalResult::No, TModalResult::Yes});
        }
        TVProgressBox::Execute("Please wait...", [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && dynamic_cast<TDialog*>(window)) Popups.push_back(Shot(*window));
            }
        });
        // Every shape of the pop-up form, beside an anchor in the middle of the window.
        const QRect anchor(window.mapToGlobal(QPoint(380, 90)), QSize(40, 40));
        for (const TVFormPlace place : {placeAbove, placeRight, placeBelow, placeLeft}) {
            for (const TVFormPosition position : {positionMiddle, positionLeft, positionRight}) {
                TVForm* form = TVForm::Execute(window, anchor, 0xF2F2F2, place, position,
                                               [](TVForm& opened) { opened.resize(60, 30); });
                EXPECT_EQ(form->Placement(), (TVFormPlacement{place, position}));
                Popups.push_back(ScreenShot(*form));
                form->ForceClose();
            }
        }
        // A context menu, with what menus hold.
        QMenu menu;
        menu.addAction("Copy");
        menu.addAction("Paste")->setEnabled(false);
        menu.addSeparator();
        QAction* snap = menu.addAction("Snap");
        snap->setCheckable(true);
        snap->setChecked(true);
        menu.addMenu("Arrange")->addAction("Bring to Front");
        menu.popup(window.mapToGlobal(QPoint(20, 20)));
        Hover(menu, menu.actionGeometry(snap).center());
        Popups.push_back(ScreenShot(menu));
        menu.close();
        // The stock dialogs that the programs open, in the same style.
        for (QDialog* dialog : std::initializer_list<QDialog*>{new QFileDialog(&window, "Open", QDir::homePath()),
                                                               new QColorDialog(&window)}) {
            dialog->show();
            FlushEvents();
            Popups.push_back(Shot(*dialog));
            delete dialog;
        }
        KeepShot(QString("gallery-%1").arg(qApp->devicePixelRatio()), Sheet(rows, Popups));
    }

    TControl window;
    /// What the presses opened.
    std::vector<QImage> Popups;
};

TEST_F(GalleryOnDisplay, ShowsEveryControlInEveryLook) {
    ShowEveryControlInEveryLook();
}

using GalleryOnDisplayAtScale2 = GalleryOnDisplay;

TEST_F(GalleryOnDisplayAtScale2, ShowsEveryControlInEveryLook) {
    ShowEveryControlInEveryLook();
}

}  // namespace
