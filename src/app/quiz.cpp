#include "app/quiz.h"

#include "assets/images.h"
#include "board/answer_rule.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

namespace zuvi {

Quiz::Quiz(std::function<void(int)> exit, const Designs& designs)
    : exit_(std::move(exit)), windows_{Window(designs.board), Window(designs.help), Window(designs.hint)}
{
    auto& [board, help, hint] = windows_;
    const auto quit = [this] { end(EXIT_SUCCESS); };

    for (const KeyRow& row : answerKey)
        board.onClick(row.button, guarded([&row](Windows& windows) { answer(windows.Form1, row); }));
    board.onClick("Command17", guarded(openHint));
    board.onClick("help", guarded(openHelp));
    board.onClick("Exit", quit);
    board.onClose(quit);

    help.onClick("Command1", guarded(leaveHelp));
    help.onClose(guarded(closeHelp));

    hint.onClick("Command1", guarded(leaveHint));
    hint.onClose(guarded(closeHint));
}

void Quiz::start()
{
    // The pupil's game lives on in a hidden board: only end() ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::instance()->installEventFilter(this);
    guarded([](Windows& windows) {
        QApplication::setWindowIcon(programIcon());
        windows.Form1.Show();
    })();
}

/// At a logout the toolkit would quit by closing each window, and closing the help window opens the board.
bool Quiz::eventFilter(QObject* /*receiver*/, QEvent* event)
{
    if (event->type() != QEvent::Quit)
        return false;
    end(EXIT_SUCCESS);
    return true;
}

/// Makes a handler that stops at a failing step. An exception must not pass through the event loop.
Window::Handler Quiz::guarded(std::function<void(Windows&)> steps)
{
    return [this, steps = std::move(steps)] {
        try {
            steps(windows_);
        } catch (const std::exception& failure) {
            report(failure.what());
        }
    };
}

void Quiz::report(const QString& failure)
{
    auto* box = new QMessageBox(QMessageBox::Critical, "Ошибка", failure);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText("Программа будет закрыта.");
    box->addButton("Закрыть", QMessageBox::AcceptRole);
    QObject::connect(box, &QDialog::finished, [this, box] {
        box->deleteLater();
        end(EXIT_FAILURE);
    });
    box->show();
}

void Quiz::end(int status)
{
    windows_.Form1.discard();
    windows_.Form2.discard();
    windows_.Form3.discard();
    exit_(status);
}

} // namespace zuvi
