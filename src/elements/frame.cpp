#include "elements/frame.h"

#include "elements/widgets.h"

#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>

#include <map>

namespace zuvi {
namespace {

// clang-format off
QWidget* create(const Label& design, QWidget* surface)      { return new LabelWidget(design, surface); }
QWidget* create(const Line& design, QWidget* surface)       { return new LineWidget(design, surface); }
QWidget* create(const Image& design, QWidget* surface)      { return new ImageWidget(design, surface); }
QWidget* create(const TickBox& design, QWidget* surface)    { return new TickBoxWidget(design, surface); }
QWidget* create(const PushButton& design, QWidget* surface) { return new PushButtonWidget(design, surface); }
QWidget* create(const Container& design, QWidget* surface)  { return new ContainerWidget(design, surface); }
// clang-format on

template <class Kind>
constexpr bool isWindowed =
    std::is_same_v<Kind, TickBox> || std::is_same_v<Kind, PushButton> || std::is_same_v<Kind, Container>;

void addElements(const std::vector<Element>& elements, QWidget* surface)
{
    std::map<int, QWidget*> tabOrder;

    // A new widget lies on top of all others, so the last element comes first and the upper layer last.
    for (const bool windowed : {false, true}) {
        const auto add = [&]<class Kind>(const Kind& design) {
            if (isWindowed<Kind> != windowed)
                return;
            QWidget* widget = create(design, surface);
            if constexpr (isWindowed<Kind>)
                tabOrder[design.TabIndex] = widget;
        };
        std::for_each(elements.rbegin(), elements.rend(),
                      [&](const Element& each) { std::visit(add, each); });
    }

    QWidget* previous = nullptr;
    for (const auto& [index, widget] : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
}

void addMenuEntries(const std::vector<MenuEntry>& entries, QWidget* menu)
{
    for (const MenuEntry& entry : entries) {
        QAction* action = menu->addAction(entry.Caption);
        action->setObjectName(entry.name);
        if (!entry.entries.empty()) {
            auto* list = new QMenu(menu);
            list->setAttribute(Qt::WA_WindowPropagation); // takes the window's colours
            addMenuEntries(entry.entries, list);
            action->setMenu(list);
        }
    }
}

} // namespace

Frame::Frame(const Design& design, std::function<void()> closeRequested)
    : closeRequested_(std::move(closeRequested)), designedSize_(toPixels(design.clientArea))
{
    setObjectName(design.name);
    setWindowTitle(design.Caption);
    setPalette(legibleScheme(QApplication::palette()));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    if (!design.menu.empty()) {
        QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // keeps the bar in its window
        auto* bar = new QMenuBar(this);
        addMenuEntries(design.menu, bar);
        column->setMenuBar(bar);
        designedSize_.rheight() += bar->heightForWidth(designedSize_.width());
    }
    auto* surface = new Surface(design.BackColor, this);
    column->addWidget(surface);
    addElements(design.elements, surface);

    resize(designedSize_);
    if (design.WindowState == State::Maximised)
        setWindowState(Qt::WindowMaximized);
}

void Frame::bringForward()
{
    if (isHidden() && left_)
        restore(*left_);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Enter presses the focused button from the start, so its mark must not wait for the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    renderPictures();
}

/// Uses the time that the window manager takes to put the window up. It also makes a broken picture fail
/// in the handler that shows it, and not in a paint event, where nobody could catch the failure.
void Frame::renderPictures()
{
    try {
        for (QWidget* child : findChildren<QWidget*>()) {
            if (auto* picture = dynamic_cast<PictureWidget*>(child))
                picture->rendering();
        }
    } catch (...) {
        hide();
        throw;
    }
}

void Frame::putAway()
{
    if (isHidden())
        return;
    notePlace();
    // xfwm4 enlarges a window before it calls it maximised, which also fools QWidget::normalGeometry().
    if (isMaximized() && normalPlace_.size() == windowHandle()->geometry().size())
        normalPlace_ = earlierPlace_;
    left_ = {windowState(), focusWidget()};
    hide();
}

void Frame::notePlace()
{
    if (!isVisible() || isMaximized())
        return;
    const QRect place = windowHandle()->geometry(); // the widget's own lags behind on a busy machine
    if (normalPlace_.size() != place.size())
        earlierPlace_ = normalPlace_;
    normalPlace_ = place;
}

/// A window manager forgets a hidden window. So it is shown at its normal place and maximised from there,
/// and the manager knows again where to restore it to.
void Frame::restore(const Leaving& leaving)
{
    // A native window that is used again may swallow the news that it has its old size and state back.
    windowHandle()->destroy();
    setWindowState(Qt::WindowNoState);
    if (normalPlace_.isNull()) {
        resize(designedSize_);
    } else {
        // The widget passes a geometry on only if it has changed, so its window handle is told as well.
        setGeometry(normalPlace_);
        windowHandle()->setGeometry(normalPlace_);
    }
    setWindowState(leaving.state);
    if (leaving.focus)
        leaving.focus->setFocus();
}

bool Frame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        event->ignore();
        closeRequested_();
        return true;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: notePlace(); break;
    case QEvent::ApplicationPaletteChange: setPalette(legibleScheme(QApplication::palette())); break;
    default: break;
    }
    return QWidget::event(event);
}

} // namespace zuvi
