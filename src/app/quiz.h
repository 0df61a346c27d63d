#pragma once

#include "board/board_design.h"
#include "windows/help_design.h"
#include "windows/hint_design.h"
#include "windows/moves.h"

#include <QObject>

#include <functional>

namespace zuvi {

struct Designs {
    Window::Designer board = boardDesign;
    Window::Designer help = helpDesign;
    Window::Designer hint = hintDesign;
};

/// The whole program: its three windows, and which Click runs which handler.
class Quiz : private QObject {
public:
    /// `exit` gets the program's status once all windows are gone.
    explicit Quiz(std::function<void(int)> exit, const Designs& designs = {});

    void start();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    Window::Handler guarded(std::function<void(Windows&)> steps);
    void report(const QString& failure);
    void end(int status);

    std::function<void(int)> exit_;
    Windows windows_;
};

} // namespace zuvi
