#include "platform/desktop/UDesktopWindows.h"

#include <QDeadlineTimer>
#include <QMargins>
#include <ranges>
#include <span>
#include <thread>

#include <xcb/xcb_ewmh.h>

#include "platform/desktop/UXConnection.h"

namespace {

// Requests come as from a pager, which a window manager obeys without its rules against stealing the focus.
constexpr auto kSource = XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER;
constexpr std::uint32_t kMaxPropertyWords = 1 << 22;
constexpr std::uint32_t kMaxExtent = 1 << 15;
constexpr std::chrono::seconds kWindowManagerPatience{2};
constexpr std::chrono::milliseconds kPollInterval{5};

using TWords = std::vector<std::uint32_t>;

bool Has(const TWords& words, std::uint32_t word) {
    return std::ranges::find(words, word) != words.end();
}

}  // namespace

struct TDesktopWindows::TState {
    TXConnection X;
    xcb_ewmh_connection_t Ewmh{};
    xcb_atom_t ShadowExtents = XCB_NONE;

    TState() {
        if (!xcb_ewmh_init_atoms_replies(&Ewmh, xcb_ewmh_init_atoms(X, &Ewmh), nullptr)) {
            throw EDesktopError("Cannot talk to the window manager.");
        }
        constexpr std::string_view kName = "_GTK_FRAME_EXTENTS";
        const auto atom = X.Await(xcb_intern_atom_reply, xcb_intern_atom(X, false, kName.size(), kName.data()));
        if (atom) ShadowExtents = atom->atom;
    }
    ~TState() { xcb_ewmh_connection_wipe(&Ewmh); }

    QByteArray Bytes(xcb_window_t window, xcb_atom_t property) const {
        const auto reply = X.Await(xcb_get_property_reply,
                                   xcb_get_property(X, false, window, property, XCB_ATOM_ANY, 0, kMaxPropertyWords));
        if (!reply) return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get())};
    }

    TWords Words(xcb_window_t window, xcb_atom_t property) const {
        const QByteArray bytes = Bytes(window, property);
        TWords words(bytes.size() / sizeof(std::uint32_t));
        std::copy_n(bytes.data(), words.size() * sizeof(std::uint32_t), reinterpret_cast<char*>(words.data()));
        return words;
    }

    QMargins Extents(xcb_window_t window, xcb_atom_t property) const {
        const TWords words = Words(window, property);
        if (words.size() != 4 || std::ranges::max(words) > kMaxExtent) return {};
        return QMargins(words[0], words[2], words[1], words[3]);
    }

    /// The window manager's frame lies outside the window, a shadow that the program draws itself inside.
    QMargins FrameMargins(xcb_window_t window) const {
        return Extents(window, Ewmh._NET_FRAME_EXTENTS) - Extents(window, ShadowExtents);
    }

    QString Title(xcb_window_t window) const {
        const QByteArray title = Bytes(window, Ewmh._NET_WM_NAME);
        return title.isEmpty() ? QString::fromLatin1(Bytes(window, XCB_ATOM_WM_NAME)) : QString::fromUtf8(title);
    }

    bool IsResizable(xcb_window_t window) const {
        // Some window managers take the right to resize from a window while it is maximised.
        return Has(Words(window, Ewmh._NET_WM_ALLOWED_ACTIONS), Ewmh._NET_WM_ACTION_RESIZE) || IsMaximized(window);
    }

    TWords Clients() const { return Words(X.Root(), Ewmh._NET_CLIENT_LIST_STACKING); }

    bool IsOnView(xcb_window_t window) const {
        const auto attributes = X.Await(xcb_get_window_attributes_reply, xcb_get_window_attributes(X, window));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
               attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
    }

    /// Topmost first.
    TWords ChildrenOnView(xcb_window_t window) const {
        TWords children;
        if (const auto tree = X.Await(xcb_query_tree_reply, xcb_query_tree(X, window))) {
            const std::span all(xcb_query_tree_children(tree.get()), tree->children_len);
            std::ranges::copy_if(all | std::views::reverse, std::back_inserter(children),
                                 [this](xcb_window_t child) { return IsOnView(child); });
        }
        return children;
    }

    /// The program's window inside a frame of the window manager, whose own pieces are of no interest.
    std::optional<xcb_window_t> ClientIn(xcb_window_t window, const TWords& clients) const {
        if (Has(clients, window)) return window;
        for (const xcb_window_t child : ChildrenOnView(window)) {
            if (const auto client = ClientIn(child, clients)) return client;
        }
        return std::nullopt;
    }

    void AppendRects(xcb_window_t window, const QRect& clip, std::vector<QRect>& rects) const {
        const QRect rect = X.WindowRect(window) & clip;
        if (rect.isEmpty()) return;
        for (const xcb_window_t child : ChildrenOnView(window)) AppendRects(child, rect, rects);
        rects.push_back(rect);
    }

    /// Requests are only queued until something waits for the server.
    void Synchronize() const { X.Await(xcb_get_input_focus_reply, xcb_get_input_focus(X)); }

    bool IsMaximized(xcb_window_t window) const {
        const TWords states = Words(window, Ewmh._NET_WM_STATE);
        return Has(states, Ewmh._NET_WM_STATE_MAXIMIZED_HORZ) || Has(states, Ewmh._NET_WM_STATE_MAXIMIZED_VERT);
    }

    /// Waits a moment for the window manager, because a maximised window has a thinner frame.
    void Unmaximize(xcb_window_t window) {
        if (!IsMaximized(window)) return;
        const QRect maximized = X.WindowRect(window);
        xcb_ewmh_request_change_wm_state(&Ewmh, ScreenNumber(), window, XCB_EWMH_WM_STATE_REMOVE,
                                         Ewmh._NET_WM_STATE_MAXIMIZED_HORZ, Ewmh._NET_WM_STATE_MAXIMIZED_VERT, kSource);
        for (const QDeadlineTimer deadline(kWindowManagerPatience); !deadline.hasExpired();) {
            if (X.WindowRect(window) != maximized) return;
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    int ScreenNumber() const {
        const std::span screens(Ewmh.screens, Ewmh.nb_screens);
        return static_cast<int>(std::ranges::find(screens, X.Root(), &xcb_screen_t::root) - screens.begin());
    }
};

TDesktopWindows::TDesktopWindows() : FState(std::make_unique<TState>()) {}

TDesktopWindows::~TDesktopWindows() = default;

std::vector<TDesktopWindow> TDesktopWindows::List() const {
    const TWords clients = FState->Clients();
    std::vector<TDesktopWindow> windows;
    for (const xcb_window_t client : clients | std::views::reverse) {
        windows.push_back({client, FState->Title(client), FState->IsResizable(client)});
    }
    return windows;
}

std::vector<QRect> TDesktopWindows::VisibleRects() const {
    const TWords clients = FState->Clients();
    const QRect screen = FState->X.WindowRect(FState->X.Root());
    std::vector<QRect> rects;
    for (const xcb_window_t topLevel : FState->ChildrenOnView(FState->X.Root())) {
        const xcb_window_t window = FState->ClientIn(topLevel, clients).value_or(topLevel);
        if (const std::optional<QRect> bounds = FrameBounds(window); bounds && bounds->intersects(screen)) {
            FState->AppendRects(window, *bounds, rects);
            if (rects.empty() || rects.back() != *bounds) rects.push_back(*bounds);
        }
    }
    return rects;
}

std::optional<QRect> TDesktopWindows::FrameBounds(TWindowId window) const {
    const QRect rect = FState->X.WindowRect(window);
    return rect.isEmpty() ? std::nullopt : std::optional(rect + FState->FrameMargins(window));
}

QImage TDesktopWindows::Icon(TWindowId window, int side) const {
    // The property holds any number of pictures, each its width, its height and its pixels.
    const TWords words = FState->Words(window, FState->Ewmh._NET_WM_ICON);
    QImage best;
    for (std::span rest(words); rest.size() > 2;) {
        const std::uint64_t pixelCount = std::uint64_t{rest[0]} * rest[1];
        if (pixelCount == 0 || pixelCount > rest.size() - 2) break;
        const QImage icon(reinterpret_cast<const uchar*>(&rest[2]), rest[0], rest[1], QImage::Format_ARGB32);
        const bool isBetter =
            best.width() < side ? icon.width() > best.width() : icon.width() >= side && icon.width() < best.width();
        if (isBetter) best = icon;
        rest = rest.subspan(2 + pixelCount);
    }
    return best.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TDesktopWindows::Activate(TWindowId window) const {
    xcb_ewmh_request_change_active_window(&FState->Ewmh, FState->ScreenNumber(), window, kSource, XCB_CURRENT_TIME,
                                          XCB_NONE);
    FState->Synchronize();
}

void TDesktopWindows::SetFrameBounds(TWindowId window, const QRect& bounds) const {
    constexpr auto kWholeRect = static_cast<xcb_ewmh_moveresize_window_opt_flags_t>(
        XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y | XCB_EWMH_MOVERESIZE_WINDOW_WIDTH |
        XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
    FState->Unmaximize(window);
    const QRect rect = bounds - FState->FrameMargins(window);
    if (rect.isEmpty()) return;
    xcb_ewmh_request_moveresize_window(&FState->Ewmh, FState->ScreenNumber(), window, XCB_GRAVITY_STATIC, kSource,
                                       kWholeRect, rect.x(), rect.y(), rect.width(), rect.height());
    FState->Synchronize();
}
