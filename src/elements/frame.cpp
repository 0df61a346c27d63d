#include "elements/frame.h"

#include "elements/widgets.h"

#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>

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
    : closeRequested_(std::move(closeRequested))
{
    setObjectName(design.name);
    setWindowTitle(design.Caption);
    setPalette(legibleScheme(QApplication::palette()));

    QSize size = toPixels(design.clientArea);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    if (!design.menu.empty()) {
        QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // keeps the bar in its window
        auto* bar = new QMenuBar(this);
        addMenuEntries(design.menu, bar);
        column->setMenuBar(bar);
        bar->ensurePolished(); // gives it the desktop's menu font
        size.rheight() += bar->heightForWidth(size.width());
    }
    auto* surface = new Surface(design.BackColor, this);
    column->addWidget(surface);
    addElements(design.elements, surface);

    placement_.begin(size, design.WindowState == State::Maximised ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Frame::bringForward()
{
    // On Wayland a window can't raise itself, but one that is shown anew comes to the front.
    if (QApplication::platformName().startsWith("wayland") && liesBehindAnother())
        putAway();
    if (isHidden()) {
        placement_.restore();
        if (focusWhenHidden_)
            focusWhenHidden_->setFocus();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Enter presses the focused button from the start, so its mark must not wait for the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    renderPictures();
}

/// As far as we can know: another of our visible windows has been active since this one was.
bool Frame::liesBehindAnother() const
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [this](const QWidget* widget) {
        const auto* other = dynamic_cast<const Frame*>(widget);
        return other && other->isVisible() && other->activatedAt_ > activatedAt_;
    });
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
    placement_.leave();
    focusWhenHidden_ = focusWidget();
    hide();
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
    case QEvent::WindowStateChange: placement_.follow(); break;
    case QEvent::WindowActivate: activatedAt_ = std::chrono::steady_clock::now(); break;
    case QEvent::ApplicationPaletteChange: setPalette(legibleScheme(QApplication::palette())); break;
    default: break;
    }
    return QWidget::event(event);
}

} // namespace zuvi
