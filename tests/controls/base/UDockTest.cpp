#include "controls/base/UDock.h"

#include "controls/base/UControl.h"
#include "support/UTestSupport.h"

namespace {

TControl* Docked(QWidget& parent, TAlign align, const QMargins& margins = {}) {
    auto* child = new TControl(&parent);
    child->resize(20, 10);
    Dock(*child, align, margins);
    return child;
}

TEST(Dock, HandsOutRoomSideBySideWithPaddingAndMargins) {
    TControl window;
    window.resize(200, 100);
    window.SetPadding(5);
    TControl* client = Docked(window, TAlign::Client, {1, 1, 1, 1});
    TControl* inner = Docked(*client, TAlign::Client);
    TControl* right = Docked(window, TAlign::Right);
    TControl* secondRight = Docked(window, TAlign::Right, {0, 0, 2, 0});
    TControl* left = Docked(window, TAlign::Left);
    TControl* bottom = Docked(window, TAlign::Bottom);
    TControl* top = Docked(window, TAlign::Top, {1, 2, 3, 4});

    EXPECT_EQ(top->geometry(), QRect(6, 7, 186, 10));
    EXPECT_EQ(bottom->geometry(), QRect(5, 85, 190, 10));
    EXPECT_EQ(left->geometry(), QRect(5, 21, 20, 64));
    EXPECT_EQ(right->geometry(), QRect(175, 21, 20, 64));
    EXPECT_EQ(secondRight->geometry(), QRect(153, 21, 20, 64));
    EXPECT_EQ(client->geometry(), QRect(26, 22, 126, 62));
    EXPECT_EQ(inner->size(), client->size());
    EXPECT_EQ(DockedHeight(window), 36);
}

TEST(Dock, FollowsChildrenThatComeGoHideAndGrow) {
    TControl window;
    window.resize(200, 100);
    TControl* client = Docked(window, TAlign::Client);
    window.show();
    TControl* top = Docked(window, TAlign::Top);
    EXPECT_EQ(client->y(), 10);
    top->hide();
    EXPECT_EQ(client->y(), 0);
    top->show();
    top->resize(1, 30);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 30));
    window.resize(300, 50);
    EXPECT_EQ(client->geometry(), QRect(0, 30, 300, 20));
    delete top;
    EXPECT_EQ(client->geometry(), window.rect());
}

}  // namespace
