#pragma once

#include "elements/design.h"
#include "elements/placement.h"

#include <QWidget>

#include <chrono>
#include <functional>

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
    bool event(QEvent* event) override;
    bool liesBehindAnother() const;
    void renderPictures();

    std::function<void()> closeRequested_;
    Placement placement_{*this};
    std::chrono::steady_clock::time_point activatedAt_;

    /// The toolkit moves the focus on by one if it was the window's own menu that hid it.
    QWidget* focusWhenHidden_ = nullptr;
};

} // namespace zuvi
