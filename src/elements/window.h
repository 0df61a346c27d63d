#pragma once

#include "elements/design.h"

#include <functional>
#include <map>
#include <memory>

namespace zuvi {

class Frame;

enum class Tick { Clear, Ticked };

/// A window as its handlers see it. The first operation creates it from its design, hidden; until then
/// it costs nothing. An operation that can't be done throws a Failure.
class Window {
public:
    using Designer = std::function<Design()>;
    using Handler = std::function<void()>;

    explicit Window(Designer designer);
    ~Window();

    // Binding a handler does not create the window, and comes before it. A handler must not throw.
    void onClick(const QString& buttonOrMenuEntry, Handler handler);
    void onClose(Handler handler);

    void Show();
    void Hide();
    void setCaption(const QString& caption);

    /// Asks for the keyboard if the window is visible, and does nothing otherwise.
    void activate();

    /// Takes the window away and forgets it: the next operation creates it anew.
    void discard();

    Tick Value(const QString& tickBox);
    void clearValue(const QString& tickBox);
    bool Visible(const QString& element);
    void hideElement(const QString& element);
    void setCaption(const QString& label, const QString& caption);

private:
    Frame& frame();

    Designer designer_;
    std::map<QString, Handler> clickHandlers_;
    Handler closeHandler_ = [this] { Hide(); };
    std::unique_ptr<Frame> frame_;
};

} // namespace zuvi
