#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>

#include <optional>

class QWidget;

namespace zuvi {

/// Where a window was, and how it comes back there. The window manager forgets a hidden window: its
/// screen, its state, and the place that it restores to.
class Placement {
public:
    explicit Placement(QWidget& window) : window_(window) {}

    /// Sets the size and the state for the first showing. Its place is the manager's choice.
    void begin(QSize size, Qt::WindowStates state);

    /// To be called whenever the window has changed its place, size or state.
    void follow();

    /// To be called just before the window is hidden.
    void leave();

    /// Readies the hidden window to be shown as it was left, or on the main screen if its own has gone.
    void restore();

private:
    struct Leaving {
        QPointer<QScreen> screen;
        Qt::WindowStates state;
        QMargins border; ///< the title bar included
    };

    QWidget& window_;
    QSize firstSize_;

    // Where the window stood while not maximised: last, and last at another size. Null until it has.
    QRect normalPlace_;
    QRect earlierPlace_;

    std::optional<Leaving> left_;
};

} // namespace zuvi
