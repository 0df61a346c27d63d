/*
 * Turns operations on named elements into calls on the widgets of a frame that is built on first
 * use. frame() runs the designer and connects the stored click handlers, and the frame then stays
 * until discard() or destruction. The handlers are kept apart from it, so a window created anew is
 * wired again, while a click handler set after creation waits for the next frame.
 */
#include "elements/window.h"

#include "elements/frame.h"
#include "elements/widgets.h"
#include "graphics/failure.h"

#include <QAction>

namespace zuvi {
namespace {

template <class Kind>
Kind& find(Frame& frame, const QString& name)
{
    // A missing name gives null, and so does an element of another kind: both end in the same
    // Failure.
    auto* element = dynamic_cast<Kind*>(frame.findChild<QObject*>(name));
    if (!element)
        throw Failure(QString("В окне %1 нет подходящего элемента %2.").arg(frame.objectName(), name));
    return *element;
}

} // namespace

Window::Window(Designer designer) : designer_(std::move(designer)) {}

Window::~Window() = default;

void Window::onClick(const QString& buttonOrMenuEntry, Handler handler)
{
    clickHandlers_[buttonOrMenuEntry] = std::move(handler);
}

void Window::onClose(Handler handler)
{
    closeHandler_ = std::move(handler);
}

void Window::Show()
{
    frame().bringForward();
}

void Window::Hide()
{
    frame().putAway();
}

void Window::setCaption(const QString& caption)
{
    frame().setWindowTitle(caption);
}

void Window::activate()
{
    if (frame_ && frame_->isVisible())
        frame_->activateWindow();
}

void Window::discard()
{
    if (!frame_)
        return;
    frame_->hide();
    frame_.release()->deleteLater(); // one of its own events may be what called us
}

Tick Window::Value(const QString& tickBox)
{
    return find<TickBoxWidget>(frame(), tickBox).isChecked() ? Tick::Ticked : Tick::Clear;
}

void Window::clearValue(const QString& tickBox)
{
    find<TickBoxWidget>(frame(), tickBox).setChecked(false);
}

bool Window::Visible(const QString& element)
{
    // Relative to the frame, so an element of a still hidden window counts as visible unless it
    // was hidden itself or through a parent.
    return find<QWidget>(frame(), element).isVisibleTo(&frame());
}

void Window::hideElement(const QString& element)
{
    find<QWidget>(frame(), element).hide();
}

void Window::setCaption(const QString& label, const QString& caption)
{
    find<LabelWidget>(frame(), label).setCaption(caption);
}

Frame& Window::frame()
{
    if (!frame_) {
        auto frame = std::make_unique<Frame>(designer_(), closeHandler_);
        for (const auto& [name, handler] : clickHandlers_) {
            if (auto* entry = frame->findChild<QAction*>(name))
                QObject::connect(entry, &QAction::triggered, handler);
            else
                QObject::connect(&find<PushButtonWidget>(*frame, name), &QPushButton::clicked, handler);
        }
        // Stored only when every handler is connected: if find() throws, frame_ stays empty and
        // the next operation starts over.
        frame_ = std::move(frame);
    }
    return *frame_;
}

} // namespace zuvi
