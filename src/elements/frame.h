#pragma once

#include "elements/design.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace zuvi {

/// The top-level widget of a window: the menu bar, and under it the client area with the elements.
class Frame : public QWidget {
public:
    /// A request to close does nothing but call `closeRequested`.
    Frame(const Design& design, std::function<void()> closeRequested);

    /// Shows the window in front and active, with the place, size and state that it last had.
    void bringForward();

    /// Hides the window, and remembers where it was.
    void putAway();

private:
    /// What the toolkit loses while a window is hidden: the manager takes back its state, and the
    /// focus moves on by one if it was the window's own menu that hid it.
    struct Leaving {
        Qt::WindowStates state;
        QWidget* focus;
    };

    bool event(QEvent* event) override;
    void renderPictures();
    void notePlace();
    void restore(const Leaving& leaving);

    std::function<void()> closeRequested_;
    QSize designedSize_;

    // Where the window stood while not maximised: last, and last at another size. Null until it has.
    QRect normalPlace_;
    QRect earlierPlace_;

    std::optional<Leaving> left_;
};

} // namespace zuvi
