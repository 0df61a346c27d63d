#include "elements/placement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zuvi {
namespace {

/// The screen that holds most of a place, or null if none holds any of it.
QScreen* screenOf(const QRect& place)
{
    const auto share = [&](const QScreen* screen) {
        const QRect part = screen->geometry() & place;
        return part.width() * part.height();
    };
    QScreen* screen = std::ranges::max(QGuiApplication::screens(), {}, share);
    return share(screen) > 0 ? screen : nullptr;
}

/// What is too large sticks out to the right and below, so that its title bar stays within reach.
QRect centred(QSize size, const QRect& room)
{
    const QSize margin = (room.size() - size).expandedTo({0, 0}) / 2;
    return {room.topLeft() + QPoint(margin.width(), margin.height()), size};
}

} // namespace

void Placement::begin(QSize size, Qt::WindowStates state)
{
    firstSize_ = size;
    window_.resize(size);
    window_.setWindowState(state);
}

void Placement::follow()
{
    if (!window_.isVisible() || window_.isMaximized())
        return;
    const QRect place = window_.windowHandle()->geometry(); // the widget's own lags behind on a busy machine
    if (normalPlace_.size() != place.size())
        earlierPlace_ = normalPlace_;
    normalPlace_ = place;
}

void Placement::leave()
{
    follow();
    const QWindow& handle = *window_.windowHandle();
    // xfwm4 enlarges a window before it calls it maximised, which also fools QWidget::normalGeometry().
    if (window_.isMaximized() && normalPlace_.size() == handle.size())
        normalPlace_ = earlierPlace_;
    left_ = {screenOf(handle.geometry()), window_.windowState(), handle.frameMargins()};
}

/// The window is put at its normal place and maximised from there. That tells the manager which screen it
/// is to fill, and where to restore it to.
void Placement::restore()
{
    if (!left_)
        return;
    const auto [screen, state, border] = *left_;
    if (!screen || screenOf(normalPlace_) != screen) {
        const QRect room = (screen ? screen.get() : QGuiApplication::primaryScreen())->availableGeometry();
        normalPlace_ = centred(normalPlace_.isNull() ? firstSize_ : normalPlace_.size(), room - border);
    }

    // A native window that is used again may swallow the news that it has its old size and state back.
    window_.windowHandle()->destroy();
    window_.setWindowState(Qt::WindowNoState);
    // The widget passes a geometry on only if it has changed, so its window handle is told as well.
    window_.setGeometry(normalPlace_);
    window_.windowHandle()->setGeometry(normalPlace_);
    window_.setWindowState(state);
}

} // namespace zuvi
