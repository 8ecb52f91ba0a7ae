#include "controls/application/UBrand.h"

#include <QIcon>
#include <QPainter>
#include <QUrl>

#include "controls/dialogs/UVMessageBox.h"
#include "controls/images/UDrawings.h"
#include "foundation/settings/UVApp.h"
#include "platform/desktop/UShell.h"

namespace {

constexpr const char* kLogo = ":/LOGO";
constexpr const char* kIcon = ":/ICON";
constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128};

}  // namespace

QSize LogoSize() {
    return DrawingSize(kLogo);
}

void PaintLogo(QPainter& painter, const QRect& rect) {
    painter.drawPixmap(rect, RenderDrawing(kLogo, rect.size() * painter.device()->devicePixelRatio()));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int side : kIconSides) icon.addPixmap(RenderDrawing(kIcon, {side, side}));
    return icon;
}

void OpenWebsite(const QString& path) {
    if (TVApp::WebHost().isEmpty()) {
        TVMessageBox::Execute("This copy of Clipwright was built without the address of its web site.",
                              TMessageType::Information);
        return;
    }
    OpenUrl(QUrl("https://" + TVApp::WebHost() + path), ShowErrorMessage);
}
